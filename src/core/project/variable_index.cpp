/*
 * Answers variable lookups from a hash table with linear probing. Lookup has Upper write the
 * upper-cased name to upper_ and hash it, then probes; a free slot means a new name, which Add
 * looks up in the store and records, found or not. Since upper_ is a shared buffer, Add must run
 * before another call of Upper.
 */
#include "variable_index.h"

#include <bit>
#include <cstring>

#include "project_keys.h"
#include "text.h"

namespace {

static_assert(std::endian::native == std::endian::little, "names are read eight bytes at a time");

// Must be a power of two: Lookup and Grow mask the hash with the size minus one.
constexpr size_t kInitialSlots = 64;
constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;

uint64_t Load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

void Store8(char* p, uint64_t w) { std::memcpy(p, &w, 8); }

// ASCII a-z to A-Z in eight bytes at once; other bytes unchanged.
uint64_t UpperAscii8(uint64_t w) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  // With the high bits cleared no sum carries into the next byte: the largest is 0x7F + 0x1F =
  // 0x9E.
  const uint64_t low = w & ~kHigh;                          // each byte's low seven bits
  const uint64_t at_least_a = low + (0x80 - 'a') * kOnes;   // high bit: byte >= 'a'
  const uint64_t above_z = low + (0x80 - 'z' - 1) * kOnes;  // high bit: byte > 'z'
  // Without ~w, 0xE1 would pass for 'a', as its low seven bits are 0x61.
  const uint64_t lower = at_least_a & ~above_z & ~w & kHigh;
  return w - (lower >> 2);  // 0x80 >> 2 == 0x20
}

}  // namespace

VariableIndex::VariableIndex(const TDList& store) : store_(store), slots_(kInitialSlots) {}

uint64_t VariableIndex::Upper(std::string_view name) {
  const size_t n = name.size();
  if (upper_.size() < n + 8) upper_.resize(n + 8);
  char* out = upper_.data();
  const char* in = name.data();
  uint64_t high = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t w = Load8(in + i);
    high |= w;
    Store8(out + i, UpperAscii8(w));
  }
  if (i < n) {
    // The last n - i bytes, then zeros: from the last eight bytes of the name when it has them.
    uint64_t tail = 0;
    if (n >= 8) {
      // For n = 11 and i = 8 this loads bytes 3 to 10 and shifts out five, leaving the last three
      // with zeros above.
      tail = Load8(in + n - 8) >> (8 * (8 - (n - i)));
    } else {
      for (size_t k = 0; k < n; ++k) tail |= uint64_t{static_cast<unsigned char>(in[k])} << (8 * k);
    }
    high |= tail;
    Store8(out + i, UpperAscii8(tail));
  }
  if ((high & 0x8080808080808080ull) != 0) {
    // Beyond ASCII: the text services' mapping (which leaves ASCII as it now is).
    std::string mapped(out, n);
    AnsiUpperCaseInPlace(mapped);
    std::memcpy(out, mapped.data(), n);
  }
  // The bytes after the name up to the next multiple of eight are zero.
  uint64_t h = n * kMul;
  // Whole words are hashed, so bytes left from a longer name would give one name two hashes.
  for (size_t k = 0; k < n; k += 8) h = (h ^ Load8(out + k)) * kMul, h ^= h >> 29;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

const char* VariableIndex::NameOf(const Slot& slot) const {
  return slot.length <= kInlineName ? slot.name.inlined : long_names_.data() + slot.name.offset;
}

VariableIndex::Found VariableIndex::Lookup(std::string_view name) {
  // Length 0 marks a free slot and lengths are kept in 32 bits, so these names bypass the table
  // and ask the store each time.
  if (name.empty() || name.size() > UINT32_MAX) {
    Upper(name);
    key_.assign(kVarPrefix).append(upper_.data(), name.size());
    return Keep(FindTextCell(store_, key_));
  }
  const uint64_t hash = Upper(name);
  const char* upper = upper_.data();
  const size_t length = name.size();
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  for (; slots_[i].length != 0; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.hash == hash && slot.length == length &&
        std::memcmp(NameOf(slot), upper, length) == 0) {
      return slot.found;
    }
  }
  return Add(i, hash, length);
}

VariableIndex::Found VariableIndex::Add(size_t at, uint64_t hash, size_t length) {
  const std::string_view upper(upper_.data(), length);
  key_.assign(kVarPrefix).append(upper);
  const TextCell* cell = FindTextCell(store_, key_);
  Slot& slot = slots_[at];
  slot.hash = hash;
  slot.found = Keep(cell);
  slot.length = static_cast<uint32_t>(upper.size());
  if (upper.size() <= kInlineName) {
    std::memcpy(slot.name.inlined, upper.data(), upper.size());
  } else {
    // An offset, not a pointer, because appending may move the characters.
    slot.name.offset = long_names_.size();
    long_names_.append(upper);
  }
  // Copied first, because Grow replaces the slots and leaves the reference dangling.
  const Found found = slot.found;
  // With 64 slots the 33rd name triggers growth (66 > 64); the free half guarantees that probing
  // ends.
  if (++count_ * 2 > slots_.size()) Grow();
  return found;
}

VariableIndex::Found VariableIndex::Keep(const TextCell* cell) {
  if (cell == nullptr) return {nullptr, nullptr};
  texts_.emplace_back(*cell);
  return {cell, &texts_.back()};
}

void VariableIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  // The names are distinct and keep their hashes, so moving them needs no comparison.
  for (const Slot& slot : old) {
    if (slot.length == 0) continue;
    size_t i = slot.hash & mask;
    while (slots_[i].length != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}
