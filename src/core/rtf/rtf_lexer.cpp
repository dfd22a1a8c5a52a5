/*
 * Turns RTF bytes into tokens by moving one position, pos_, forward through the source. Next
 * chooses a reader by the byte at that position, and each reader leaves it just past what it used.
 * The words and text runs are views into the source, so its buffer must outlive the tokens.
 */
#include "rtf_lexer.h"

#include <limits>

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Ends a text run: the bytes with a meaning of their own.
bool IsSpecial(char c) { return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'; }

}  // namespace

RtfToken RtfLexer::Next() {
  RtfToken token;
  for (;;) {
    while (!AtEnd() && (Peek() == '\r' || Peek() == '\n')) ++pos_;
    if (AtEnd()) return token;
    switch (Peek()) {
      case '{':
        ++pos_;
        token.Kind = RtfTokenKind::kGroupOpen;
        return token;
      case '}':
        ++pos_;
        token.Kind = RtfTokenKind::kGroupClose;
        return token;
      case '\\':
        if (ReadControl(token)) return token;
        break;  // a malformed control stands for nothing
      default:
        return ReadText();
    }
  }
}

RtfToken RtfLexer::ReadText() {
  const size_t start = pos_;
  while (!AtEnd() && !IsSpecial(Peek())) ++pos_;
  RtfToken token;
  token.Kind = RtfTokenKind::kText;
  token.word = source_.substr(start, pos_ - start);
  return token;
}

// Expects the position on a backslash. On false the token is untouched and the position is past
// \', so Next carries on from there: \'zz gives the plain text zz.
bool RtfLexer::ReadControl(RtfToken& token) {
  ++pos_;                    // the backslash
  if (AtEnd()) return true;  // a lone backslash at the end: kEnd
  const char c = Peek();
  if (IsLetter(c)) {
    token = ReadControlWord();
    return true;
  }
  ++pos_;
  if (c == '\'') {
    if (pos_ + 2 <= source_.size()) {
      const int hi = HexValue(source_[pos_]), lo = HexValue(source_[pos_ + 1]);
      if (hi >= 0 && lo >= 0) {
        pos_ += 2;
        token.Kind = RtfTokenKind::kHexByte;
        token.byte = static_cast<uint8_t>(hi * 16 + lo);
        return true;
      }
    }
    return false;
  }
  token.Kind = RtfTokenKind::kControlSymbol;
  token.Symbol = (c == '\r') ? '\n' : c;
  if (c == '\r' && !AtEnd() && Peek() == '\n') ++pos_;
  return true;
}

RtfToken RtfLexer::ReadControlWord() {
  const size_t start = pos_;
  while (!AtEnd() && IsLetter(Peek())) ++pos_;
  RtfToken token;
  token.Kind = RtfTokenKind::kControlWord;
  token.word = source_.substr(start, pos_ - start);
  token.parameter = ReadParameter(token.has_parameter);
  if (!AtEnd() && Peek() == ' ') ++pos_;  // the delimiting space belongs to the word
  // Tested after the delimiting space is gone, because the data of "\bin3 abc" starts behind that
  // space.
  if (token.word == "bin") {
    SkipBinary(token.has_parameter ? token.parameter : 0);
    token.Kind = RtfTokenKind::kBinary;
  }
  return token;
}

int32_t RtfLexer::ReadParameter(bool& present) {
  present = false;
  bool negative = false;
  // A minus is a sign only before a digit; otherwise it stays in the input, so \par-x gives the
  // word par and then the text -x.
  if (!AtEnd() && Peek() == '-' && pos_ + 1 < source_.size() && IsDigit(source_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (AtEnd() || !IsDigit(Peek())) return 0;
  present = true;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  while (!AtEnd() && IsDigit(Peek())) {
    // Past the limit, digits are consumed but no longer added, so value cannot overflow int64_t.
    // 9999999999 ends as 2147483647, and with a minus as -2147483648.
    if (value < kLimit) value = value * 10 + (Peek() - '0');
    ++pos_;
  }
  if (value > kLimit) value = kLimit;
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value == kLimit ? kLimit - 1 : value);
}

void RtfLexer::SkipBinary(int32_t count) {
  if (count <= 0) return;
  const size_t left = source_.size() - pos_;
  pos_ += static_cast<size_t>(count) < left ? static_cast<size_t>(count) : left;
}
