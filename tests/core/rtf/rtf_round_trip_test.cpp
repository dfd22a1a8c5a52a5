/*
 * Feeds text through TextToRtf and straight back through RtfToText and compares the result with
 * the expected text. Only the pair is judged, so a mistake that both sides share would pass
 * unnoticed here. The table covers valid UTF-8 and control bytes, and a separate test takes bytes
 * that are not UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "rtf.h"

namespace {

struct RoundTripCase {
  const char* name;
  std::string text;
  std::string expected;  // the text with LF line breaks
};

class RtfRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTrip, KeepsTheText) {
  EXPECT_EQ(RtfToText(TextToRtf(GetParam().text)), GetParam().expected);
}

RoundTripCase Same(const char* name, const std::string& text) { return {name, text, text}; }

// The explicit length 6 keeps the zero byte and what follows it, which a plain literal would cut
// off. GoogleTest needs each name to be unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfRoundTrip,
    testing::Values(Same("Empty", ""), Same("Ascii", "Hello, World! 0123 ~`'\"?"),
                    Same("Umlauts",
                         "Gr\xC3\xBC\xC3\x9F"
                         "e \xC3\x84pfel \xC3\xB6"),
                    Same("Cjk", "\xE4\xB8\xAD\xE6\x96\x87 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"),
                    Same("Emoji", "\xF0\x9F\x98\x80 and \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"),
                    Same("BracesAndBackslashes", "{\\rtf1} \\par \\'e4 \\u228? {{}} \\"),
                    Same("Tabs", "\ta\t\tb\t"), Same("BlankLines", "\n\na\n\n\nb\n\n"),
                    Same("LeadingSpacesAfterBreaks", "a\n  b\n\tc\n d"),
                    Same("DigitsAndHyphensAfterWords", "\t1\t-2\n-3\n4"),
                    Same("SignedRangeEdges",
                         "\xE7\xBF\xBF\xE8\x80\x80\xEF\xBF\xBF"),  // U+7FFF U+8000 U+FFFF
                    Same("ControlCharacters", std::string("a\0b\x01\x1f\x7f", 6)),
                    RoundTripCase{"CrLf", "a\r\nb\rc\r\n", "a\nb\nc\n"}),
    [](const testing::TestParamInfo<RoundTripCase>& test) { return test.param.name; });

// E4 opens a three-byte sequence that 80 C3 does not complete, so each byte is read singly:
// U+00E4, U+20AC, U+00C3.
TEST(RtfRoundTrip, InvalidBytesComeBackAsWindows1252) {
  EXPECT_EQ(RtfToText(TextToRtf("\xE4\x80\xC3")), "\xC3\xA4\xE2\x82\xAC\xC3\x83");
}

}  // namespace
