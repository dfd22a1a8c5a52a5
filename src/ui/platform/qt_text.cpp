#include "qt_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(uint8_t B) { return (B & 0xC0) == 0x80; }

// Length of the well-formed sequence at P (1 to 4), or 0. End bounds the input.
size_t SequenceLength(const uint8_t* P, const uint8_t* End) {
  const uint8_t B = P[0];
  if (B < 0x80) return 1;
  const size_t Left = static_cast<size_t>(End - P);
  if (B >= 0xC2 && B <= 0xDF) return Left >= 2 && IsContinuation(P[1]) ? 2 : 0;
  if (B >= 0xE0 && B <= 0xEF) {
    if (Left < 3 || !IsContinuation(P[1]) || !IsContinuation(P[2])) return 0;
    if (B == 0xE0 && P[1] < 0xA0) return 0;  // overlong
    if (B == 0xED && P[1] > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (B >= 0xF0 && B <= 0xF4) {
    if (Left < 4 || !IsContinuation(P[1]) || !IsContinuation(P[2]) || !IsContinuation(P[3]))
      return 0;
    if (B == 0xF0 && P[1] < 0x90) return 0;  // overlong
    if (B == 0xF4 && P[1] > 0x8F) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

// Whether [P, End) holds an ill-formed sequence that starts before Limit bytes.
bool IllFormedWithin(const uint8_t* P, const uint8_t* End, size_t Limit) {
  const uint8_t* Stop = P + std::min<size_t>(Limit, static_cast<size_t>(End - P));
  while (P < Stop) {
    if (*P < 0x80) {
      ++P;
      continue;
    }
    const size_t N = SequenceLength(P, End);
    if (N == 0) return true;
    P += N;
  }
  return false;
}

bool IsAsciiWord(const uint8_t* P) {
  uint64_t Word;
  std::memcpy(&Word, P, 8);
  return (Word & 0x8080808080808080ull) == 0;
}

// Four UTF-16 units, all below 0x80.
bool IsAsciiUnits(const char16_t* P) {
  uint64_t Word;
  std::memcpy(&Word, P, 8);
  return (Word & 0xFF80FF80FF80FF80ull) == 0;
}

// The slow road: decodes well-formed sequences, escapes every other byte.
QString DecodeEscaping(const uint8_t* P, const uint8_t* End) {
  QString Out(static_cast<qsizetype>(End - P), Qt::Uninitialized);
  char16_t* O = reinterpret_cast<char16_t*>(Out.data());
  while (P < End) {
    if (End - P >= 8 && IsAsciiWord(P)) {
      for (int I = 0; I < 8; ++I) O[I] = P[I];
      O += 8;
      P += 8;
      continue;
    }
    const size_t N = SequenceLength(P, End);
    switch (N) {
      case 0:
        *O++ = static_cast<char16_t>(kEscapeBase + *P);
        ++P;
        continue;
      case 1:
        *O++ = *P;
        break;
      case 2:
        *O++ = static_cast<char16_t>(((P[0] & 0x1F) << 6) | (P[1] & 0x3F));
        break;
      case 3:
        *O++ = static_cast<char16_t>(((P[0] & 0x0F) << 12) | ((P[1] & 0x3F) << 6) |
                                     (P[2] & 0x3F));
        break;
      default: {
        const uint32_t C = ((P[0] & 0x07u) << 18) | ((P[1] & 0x3Fu) << 12) |
                           ((P[2] & 0x3Fu) << 6) | (P[3] & 0x3Fu);
        *O++ = static_cast<char16_t>(0xD7C0 + (C >> 10));
        *O++ = static_cast<char16_t>(0xDC00 | (C & 0x3FF));
        break;
      }
    }
    P += N;
  }
  Out.truncate(O - reinterpret_cast<char16_t*>(Out.data()));
  return Out;
}

bool IsHighSurrogate(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLowSurrogate(char16_t C) { return C >= 0xDC00 && C <= 0xDFFF; }
bool IsEscapedByte(char16_t C) { return C >= 0xDC80 && C <= 0xDCFF; }

bool HasSurrogate(const char16_t* P, const char16_t* End) {
  constexpr ptrdiff_t kBlock = 64;
  while (End - P >= kBlock) {
    uint16_t Any = 0;  // branch-free over a block, so that the loop vectorizes
    for (ptrdiff_t I = 0; I < kBlock; ++I)
      Any |= static_cast<uint16_t>(static_cast<uint16_t>(P[I] - 0xD800) < 0x800 ? 1 : 0);
    if (Any) return true;
    P += kBlock;
  }
  for (; P < End; ++P)
    if ((*P & 0xF800) == 0xD800) return true;
  return false;
}

// UTF-8 length of the UTF-16 text [P, End) under the rules of FromQString.
size_t EncodedLength(const char16_t* P, const char16_t* End) {
  size_t Length = 0;
  while (P < End) {
    if (End - P >= 4 && IsAsciiUnits(P)) {
      Length += 4;
      P += 4;
      continue;
    }
    const char16_t C = *P++;
    if (C < 0x80) {
      Length += 1;
    } else if (C < 0x800) {
      Length += 2;
    } else if (IsHighSurrogate(C) && P < End && IsLowSurrogate(*P)) {
      Length += 4;
      ++P;
    } else if (IsEscapedByte(C)) {
      Length += 1;
    } else {
      Length += 3;  // a BMP character, or U+FFFD for a lone surrogate
    }
  }
  return Length;
}

char* Put3(char* O, uint32_t C) {
  *O++ = static_cast<char>(0xE0 | (C >> 12));
  *O++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
  *O++ = static_cast<char>(0x80 | (C & 0x3F));
  return O;
}

void Encode(const char16_t* P, const char16_t* End, char* O) {
  while (P < End) {
    if (End - P >= 4 && IsAsciiUnits(P)) {
      for (int I = 0; I < 4; ++I) O[I] = static_cast<char>(P[I]);
      O += 4;
      P += 4;
      continue;
    }
    const char16_t C = *P++;
    if (C < 0x80) {
      *O++ = static_cast<char>(C);
    } else if (C < 0x800) {
      *O++ = static_cast<char>(0xC0 | (C >> 6));
      *O++ = static_cast<char>(0x80 | (C & 0x3F));
    } else if (IsHighSurrogate(C) && P < End && IsLowSurrogate(*P)) {
      const uint32_t Code = 0x10000 + ((static_cast<uint32_t>(C) - 0xD800) << 10) + (*P++ - 0xDC00);
      *O++ = static_cast<char>(0xF0 | (Code >> 18));
      *O++ = static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
      *O++ = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
      *O++ = static_cast<char>(0x80 | (Code & 0x3F));
    } else if (IsEscapedByte(C)) {
      *O++ = static_cast<char>(C - kEscapeBase);
    } else if (IsHighSurrogate(C) || IsLowSurrogate(C)) {
      O = Put3(O, kReplacement);
    } else {
      O = Put3(O, C);
    }
  }
}

}  // namespace

QString ToQString(std::string_view Bytes) {
  const auto* P = reinterpret_cast<const uint8_t*>(Bytes.data());
  const uint8_t* End = P + Bytes.size();
  // QString::fromUtf8 drops a leading byte-order mark; it is part of the text here.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (Bytes.substr(0, kBom.size()) == kBom) return DecodeEscaping(P, End);
  // A text from a single-byte code page shows it early: decode it once, the exact way.
  constexpr size_t kProbe = 64 * 1024;
  if (IllFormedWithin(P, End, kProbe)) return DecodeEscaping(P, End);
  // Qt's decoder puts U+FFFD for every ill-formed sequence, so a result without one is the
  // exact decoding of well-formed input. Otherwise (ill-formed bytes, or a U+FFFD in the
  // text itself) the escaping decoder gives the exact result.
  QString Text = QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
  if (!Text.contains(QChar(kReplacement))) return Text;
  return DecodeEscaping(P, End);
}

std::string FromQString(const QString& Text) {
  const auto* P = reinterpret_cast<const char16_t*>(Text.constData());
  const char16_t* End = P + Text.size();
  if (!HasSurrogate(P, End)) {
    // Every character is well-formed: Qt's encoder is exact and fast.
    const QByteArray Utf8 = Text.toUtf8();
    return std::string(Utf8.constData(), static_cast<size_t>(Utf8.size()));
  }
  std::string Out(EncodedLength(P, End), '\0');
  Encode(P, End, Out.data());
  return Out;
}
