/*
 * Checks UTF-8, maps letter case and trims blanks, all on plain bytes. The case functions end in
 * MapInPlace, which walks the string by Utf8SequenceLength and overwrites characters within their
 * own bytes; AnsiUpperCase and AnsiLowerCase give it a copy. SameText compares two upper-case
 * copies.
 */
#include "text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

enum class Direction { kUpper, kLower };

size_t EncodedLength(UChar32 c) { return static_cast<size_t>(U8_LENGTH(c)); }

void MapInPlace(std::string& s, size_t from, Direction direction) {
  const size_t n = s.size();
  size_t i = from;
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (direction == Direction::kUpper) {
        if (b >= 'a' && b <= 'z') s[i] = static_cast<char>(b - 32);
      } else if (b >= 'A' && b <= 'Z') {
        s[i] = static_cast<char>(b + 32);
      }
      ++i;
      continue;
    }
    size_t len = Utf8SequenceLength(s, i);
    // Only the bad byte is passed over: lowering C3 41 keeps C3, then maps 41 to 61.
    if (len == 0) {
      ++i;
      continue;
    }
    UChar32 c;
    int32_t at = static_cast<int32_t>(i);
    // This macro checks no bounds or trail bytes; the nonzero len above is what allows it.
    U8_NEXT_UNSAFE(reinterpret_cast<const uint8_t*>(s.data()), at, c);
    UChar32 mapped = direction == Direction::kUpper ? u_toupper(c) : u_tolower(c);
    // U+0131 takes two bytes but its upper case, I, takes one, so it stays unchanged.
    if (mapped != c && EncodedLength(mapped) == len) {
      int32_t out = static_cast<int32_t>(i);
      U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(s.data()), out, mapped);
    }
    i += len;
  }
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

size_t Utf8SequenceLength(std::string_view s, size_t index) {
  const size_t n = s.size();
  if (index >= n) return 0;
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = at(index);
  if (b < 0x80) return 1;
  size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // bounds for the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    // E0 80 80 would be an overlong form of zero; three bytes are needed only from U+0800, which
    // is E0 A0 80.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (index + len > n) return 0;
  if (at(index + 1) < lo || at(index + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if ((at(index + k) & 0xC0) != 0x80) return 0;
  return len;
}

std::string AnsiUpperCase(std::string_view s) {
  std::string result(s);
  MapInPlace(result, 0, Direction::kUpper);
  return result;
}

void AnsiUpperCaseInPlace(std::string& s, size_t from) { MapInPlace(s, from, Direction::kUpper); }

std::string AnsiLowerCase(std::string_view s) {
  std::string result(s);
  MapInPlace(result, 0, Direction::kLower);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  // Mapping keeps lengths, so unequal sizes settle the answer before any copy is made.
  return a.size() == b.size() && AnsiUpperCase(a) == AnsiUpperCase(b);
}

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
  size_t i = 0, n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  while (n > i && IsBlank(s[n - 1])) --n;
  return std::string(s.substr(i, n - i));
}
