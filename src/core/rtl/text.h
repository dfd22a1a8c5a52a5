// Text services over byte strings holding UTF-8.
//
// Case mapping is per code point, ICU's simple mapping, applied only where the mapped character
// has the same UTF-8 length; bytes that are no valid UTF-8 stay as they are. So a mapped string
// always has the length of its source, and byte i of the result comes from the character that
// covers byte i of the source.
#ifndef CORVANE_RTL_TEXT_H_
#define CORVANE_RTL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// AnsiUpperCase of S from byte From on, in place (no allocation); From must start a character.
void AnsiUpperCaseInPlace(std::string& s, size_t from = 0);
// Case-insensitive equality through AnsiUpperCase.
bool SameText(std::string_view a, std::string_view b);

// Without leading and/or trailing characters of code 32 or less.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Length of the well-formed UTF-8 sequence that starts at S[Index] (1 to 4), or 0 when the byte
// there starts none (a stray continuation byte, a surrogate, an overlong or cut-off sequence).
size_t Utf8SequenceLength(std::string_view s, size_t index);

#endif  // CORVANE_RTL_TEXT_H_
