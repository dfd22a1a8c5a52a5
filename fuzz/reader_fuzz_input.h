// The layout of reader_fuzz's input, shared with the writer of its seeds.
#ifndef CORVANE_FUZZ_READER_FUZZ_INPUT_H_
#define CORVANE_FUZZ_READER_FUZZ_INPUT_H_

#include <cstddef>
#include <string_view>

// Letters, digits, signs, blanks, line ends and the default wildcard characters. A pick byte
// below kEscapePick names one of them (modulo the size); from kEscapePick on, the next byte is
// the character itself.
inline constexpr std::string_view kReaderAlphabet = "aAbBeE019.,+-<>=%;'_ \t\r\n~`";
inline constexpr unsigned kEscapePick = 224;
// Longest word and text the target takes.
inline constexpr size_t kReaderMaxWord = 8;
inline constexpr size_t kReaderMaxText = 256;

#endif  // CORVANE_FUZZ_READER_FUZZ_INPUT_H_
