// Cuts RTF source into tokens. Internal to the RTF module.
//
// Every call of Next consumes at least one byte until the input is used up, so a loop over Next
// ends after at most as many tokens as the input has bytes (plus the final kEnd). CR and LF
// outside control words are ignorable and never form a token. \binN consumes its N bytes of
// data itself (at most the rest of the input) and yields kBinary.
#ifndef CORVANE_RTF_RTF_LEXER_H_
#define CORVANE_RTF_RTF_LEXER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class RtfTokenKind {
  kEnd,            // input used up
  kGroupOpen,      // {
  kGroupClose,     // }
  kControlWord,    // \letters with an optional signed parameter
  kControlSymbol,  // \ and one non-letter (\\ \{ \} \~ \* ...; a line break after \ is '\n')
  kHexByte,        // \'hh
  kBinary,         // \binN with its data
  kText,           // a run of other bytes
};

struct RtfToken {
  RtfTokenKind Kind = RtfTokenKind::kEnd;
  std::string_view word;  // kControlWord: the letters; kText: the run
  bool has_parameter = false;
  int32_t parameter = 0;  // saturated to the int32_t range
  char Symbol = 0;        // kControlSymbol
  uint8_t byte = 0;       // kHexByte
};

class RtfLexer {
 public:
  explicit RtfLexer(std::string_view source) : source_(source) {}

  RtfToken Next();

 private:
  // Reads the control after a backslash into token; false when it stands for nothing.
  bool ReadControl(RtfToken& token);
  RtfToken ReadControlWord();
  RtfToken ReadText();
  int32_t ReadParameter(bool& present);
  void SkipBinary(int32_t count);

  bool AtEnd() const { return pos_ >= source_.size(); }
  char Peek() const { return source_[pos_]; }

  std::string_view source_;
  size_t pos_ = 0;
};

#endif  // CORVANE_RTF_RTF_LEXER_H_
