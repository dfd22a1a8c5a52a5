/*
 * Writes a fixed header, the converted text and a closing brace in one pass over the input. Line
 * breaks are handled first, then ASCII, then UTF-8 sequences, with bytes that form no sequence
 * written as hex.
 */
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "rtf.h"
#include "text.h"

namespace {

// The space at the end closes \fs20; without it, text starting with a digit would change the font
// size.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\n"
    "\\uc1\\pard\\plain\\f0\\fs20 ";
constexpr std::string_view kTrailer = "}\n";

void AppendHexByte(std::string& out, unsigned char b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[b >> 4];
  out += kDigits[b & 0x0F];
}

// One UTF-16 code unit as \uN (N signed 16-bit) and its one-byte fallback as \'hh.
void AppendCodeUnit(std::string& out, uint16_t unit, unsigned char fallback) {
  out += "\\u";
  out += std::to_string(static_cast<int16_t>(unit));
  AppendHexByte(out, fallback);
}

// The fallback is the Latin-1 byte where Windows-1252 has the same character, else '?'.
void AppendCodePoint(std::string& out, UChar32 c) {
  constexpr unsigned char kQuestionMark = 0x3F;
  if (U_IS_BMP(c)) {
    const bool latin1 = c >= 0xA0 && c <= 0xFF;
    AppendCodeUnit(out, static_cast<uint16_t>(c),
                   latin1 ? static_cast<unsigned char>(c) : kQuestionMark);
  } else {
    AppendCodeUnit(out, U16_LEAD(c), kQuestionMark);
    AppendCodeUnit(out, U16_TRAIL(c), kQuestionMark);
  }
}

// Writes the ASCII byte b (< 0x80) of the text.
void AppendAscii(std::string& out, char b) {
  switch (b) {
    case '\\':
    case '{':
    case '}':
      out += '\\';
      out += b;
      return;
    case '\t':
      // The space is the word's delimiter, which readers swallow; without it "\tab" and a
      // following "x" would merge into one word.
      out += "\\tab ";
      return;
    default:
      if (b < 0x20 || b == 0x7F)
        AppendHexByte(out, static_cast<unsigned char>(b));
      else
        out += b;
  }
}

}  // namespace

std::string TextToRtf(std::string_view text) {
  std::string out(kHeader);
  out.reserve(kHeader.size() + text.size() + text.size() / 8 + kTrailer.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char b = text[i];
    if (b == '\r' || b == '\n') {
      // The line feed ends the control word, so a space that starts the next line survives.
      out += "\\par\n";
      i += (b == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (static_cast<unsigned char>(b) < 0x80) {
      AppendAscii(out, b);
      ++i;
      continue;
    }
    const size_t len = Utf8SequenceLength(text, i);
    if (len == 0) {
      AppendHexByte(out, static_cast<unsigned char>(b));
      ++i;
      continue;
    }
    UChar32 c;
    // Moves i past the whole sequence. It does no checking itself, hence the length test before
    // it.
    U8_NEXT_UNSAFE(reinterpret_cast<const uint8_t*>(text.data()), i, c);
    AppendCodePoint(out, c);
  }
  out += kTrailer;
  return out;
}
