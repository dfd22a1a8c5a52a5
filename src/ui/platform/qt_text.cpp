#include "qt_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at P (1 to 4), or 0. End bounds the input.
size_t SequenceLength(const uint8_t* p, const uint8_t* end) {
  const uint8_t b = p[0];
  if (b < 0x80) return 1;
  const size_t left = static_cast<size_t>(end - p);
  if (b >= 0xC2 && b <= 0xDF) return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) return 0;
    if (b == 0xE0 && p[1] < 0xA0) return 0;  // overlong
    if (b == 0xED && p[1] > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3]))
      return 0;
    if (b == 0xF0 && p[1] < 0x90) return 0;  // overlong
    if (b == 0xF4 && p[1] > 0x8F) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

// Whether [P, End) holds an ill-formed sequence that starts before Limit bytes.
bool IllFormedWithin(const uint8_t* p, const uint8_t* end, size_t limit) {
  const uint8_t* stop = p + std::min<size_t>(limit, static_cast<size_t>(end - p));
  while (p < stop) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const size_t n = SequenceLength(p, end);
    if (n == 0) return true;
    p += n;
  }
  return false;
}

bool IsAsciiWord(const uint8_t* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return (word & 0x8080808080808080ull) == 0;
}

// Four UTF-16 units, all below 0x80.
bool IsAsciiUnits(const char16_t* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return (word & 0xFF80FF80FF80FF80ull) == 0;
}

// The slow road: decodes well-formed sequences, escapes every other byte.
QString DecodeEscaping(const uint8_t* p, const uint8_t* end) {
  QString out(static_cast<qsizetype>(end - p), Qt::Uninitialized);
  char16_t* o = reinterpret_cast<char16_t*>(out.data());
  while (p < end) {
    if (end - p >= 8 && IsAsciiWord(p)) {
      for (int i = 0; i < 8; ++i) o[i] = p[i];
      o += 8;
      p += 8;
      continue;
    }
    const size_t n = SequenceLength(p, end);
    switch (n) {
      case 0:
        *o++ = static_cast<char16_t>(kEscapeBase + *p);
        ++p;
        continue;
      case 1:
        *o++ = *p;
        break;
      case 2:
        *o++ = static_cast<char16_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
        break;
      case 3:
        *o++ = static_cast<char16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
        break;
      default: {
        const uint32_t c = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) |
                           (p[3] & 0x3Fu);
        *o++ = static_cast<char16_t>(0xD7C0 + (c >> 10));
        *o++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        break;
      }
    }
    p += n;
  }
  out.truncate(o - reinterpret_cast<char16_t*>(out.data()));
  return out;
}

bool IsHighSurrogate(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLowSurrogate(char16_t C) { return C >= 0xDC00 && C <= 0xDFFF; }
bool IsEscapedByte(char16_t C) { return C >= 0xDC80 && C <= 0xDCFF; }

bool HasSurrogate(const char16_t* p, const char16_t* end) {
  constexpr ptrdiff_t kBlock = 64;
  while (end - p >= kBlock) {
    uint16_t any = 0;  // branch-free over a block, so that the loop vectorizes
    for (ptrdiff_t i = 0; i < kBlock; ++i)
      any |= static_cast<uint16_t>(static_cast<uint16_t>(p[i] - 0xD800) < 0x800 ? 1 : 0);
    if (any) return true;
    p += kBlock;
  }
  for (; p < end; ++p)
    if ((*p & 0xF800) == 0xD800) return true;
  return false;
}

// UTF-8 length of the UTF-16 text [P, End) under the rules of FromQString.
size_t EncodedLength(const char16_t* p, const char16_t* end) {
  size_t length = 0;
  while (p < end) {
    if (end - p >= 4 && IsAsciiUnits(p)) {
      length += 4;
      p += 4;
      continue;
    }
    const char16_t c = *p++;
    if (c < 0x80) {
      length += 1;
    } else if (c < 0x800) {
      length += 2;
    } else if (IsHighSurrogate(c) && p < end && IsLowSurrogate(*p)) {
      length += 4;
      ++p;
    } else if (IsEscapedByte(c)) {
      length += 1;
    } else {
      length += 3;  // a BMP character, or U+FFFD for a lone surrogate
    }
  }
  return length;
}

char* Put3(char* o, uint32_t C) {
  *o++ = static_cast<char>(0xE0 | (C >> 12));
  *o++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
  *o++ = static_cast<char>(0x80 | (C & 0x3F));
  return o;
}

void Encode(const char16_t* p, const char16_t* end, char* o) {
  while (p < end) {
    if (end - p >= 4 && IsAsciiUnits(p)) {
      for (int i = 0; i < 4; ++i) o[i] = static_cast<char>(p[i]);
      o += 4;
      p += 4;
      continue;
    }
    const char16_t c = *p++;
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (IsHighSurrogate(c) && p < end && IsLowSurrogate(*p)) {
      const uint32_t code = 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (*p++ - 0xDC00);
      *o++ = static_cast<char>(0xF0 | (code >> 18));
      *o++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (IsEscapedByte(c)) {
      *o++ = static_cast<char>(c - kEscapeBase);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      o = Put3(o, kReplacement);
    } else {
      o = Put3(o, c);
    }
  }
}

}  // namespace

QString ToQString(std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const uint8_t* end = p + bytes.size();
  // QString::fromUtf8 drops a leading byte-order mark; it is part of the text here.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) return DecodeEscaping(p, end);
  // A text from a single-byte code page shows it early: decode it once, the exact way.
  constexpr size_t kProbe = size_t{64} * 1024;
  if (IllFormedWithin(p, end, kProbe)) return DecodeEscaping(p, end);
  // Qt's decoder puts U+FFFD for every ill-formed sequence, so a result without one is the
  // exact decoding of well-formed input. Otherwise (ill-formed bytes, or a U+FFFD in the
  // text itself) the escaping decoder gives the exact result.
  QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (!text.contains(QChar(kReplacement))) return text;
  return DecodeEscaping(p, end);
}

std::string FromQString(const QString& text) {
  const auto* p = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* end = p + text.size();
  if (!HasSurrogate(p, end)) {
    // Every character is well-formed: Qt's encoder is exact and fast.
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
  }
  std::string out(EncodedLength(p, end), '\0');
  Encode(p, end, out.data());
  return out;
}
