#include "variable_index.h"

#include <cstring>

#include "project_keys.h"
#include "text.h"

namespace {

constexpr size_t kInitialSlots = 64;

uint64_t Load(const char* p, size_t n) {
  uint64_t w = 0;
  std::memcpy(&w, p, n);
  return w;
}

// A hash of the bytes of s, eight at a time.
uint64_t HashOf(std::string_view s) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t h = s.size() * kMul;
  const char* p = s.data();
  size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) h = (h ^ Load(p, 8)) * kMul, h ^= h >> 29;
  if (n > 0) h = (h ^ Load(p, n)) * kMul;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

}  // namespace

TVariableIndex::TVariableIndex(const TDList& Store)
    : store_(Store), key_(kVarPrefix), slots_(kInitialSlots) {}

void TVariableIndex::MakeKey(std::string_view Name) {
  const size_t from = kVarPrefix.size();
  key_.resize(from + Name.size());
  char* out = key_.data() + from;
  unsigned high = 0;
  for (size_t i = 0; i < Name.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(Name[i]);
    high |= b;
    out[i] = static_cast<char>(b - (static_cast<unsigned>(b - 'a') < 26u ? 32 : 0));
  }
  // ASCII is mapped above; anything else goes through the text services (which leave ASCII as
  // it now is).
  if (high >= 0x80) AnsiUpperCaseInPlace(key_, from);
}

const TTextCell* TVariableIndex::Find(std::string_view Name) {
  if (Name.empty()) return FindTextCell(store_, kVarPrefix);
  MakeKey(Name);
  const std::string_view upper = std::string_view(key_).substr(kVarPrefix.size());
  const uint64_t hash = HashOf(upper);
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  for (; slots_[i].length != 0; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.hash == hash && slot.length == upper.size() &&
        std::memcmp(names_.data() + slot.offset, upper.data(), upper.size()) == 0) {
      return slot.cell;
    }
  }
  const TTextCell* cell = FindTextCell(store_, key_);
  slots_[i] = Slot{hash, names_.size(), upper.size(), cell};
  names_.append(upper);
  if (++count_ * 2 > slots_.size()) Grow();
  return cell;
}

void TVariableIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == 0) continue;
    size_t i = slot.hash & mask;
    while (slots_[i].length != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}
