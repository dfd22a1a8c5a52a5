/*
 * Feeds RtfToText damaged, cut off and oversized documents and checks that it still returns the
 * text they hold. The table cases compare the exact result and also limit its length to three
 * times the input. Two separate tests repeat short units to check that limit on long input, and
 * fill the font table past its limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "rtf.h"

namespace {

std::string Repeat(std::string_view s, size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The input is a std::string because one case contains NUL bytes, which would end a C string
// early; that case passes its length explicitly.
struct MalformedCase {
  const char* name;
  std::string rtf;
  std::string text;
};

class RtfMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(RtfMalformed, GivesTheTextItHolds) {
  const std::string text = RtfToText(GetParam().rtf);
  EXPECT_EQ(text, GetParam().text);
  EXPECT_LE(text.size(), 3 * GetParam().rtf.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfMalformed,
    testing::Values(
        MalformedCase{"JustTheMagic", "{\\rtf", ""},
        MalformedCase{"Unclosed", "{\\rtf1 abc{def", "abcdef"},
        MalformedCase{"ExtraCloses", "{\\rtf1 a}}}}b", "a"},
        MalformedCase{"LoneBackslashAtEnd", "{\\rtf1 a\\", "a"},
        MalformedCase{"CutHexEscape", "{\\rtf1 a\\'", "a"},
        MalformedCase{"HalfHexEscape", "{\\rtf1 a\\'4", "a4"},
        MalformedCase{"BadHexEscape", "{\\rtf1 a\\'4g}", "a4g"},
        MalformedCase{"CutControlWord", "{\\rtf1 a\\pa", "a"},
        MalformedCase{"UnicodeWithoutParameter", "{\\rtf1 a\\u-b\\u}", "a-b"},
        MalformedCase{"HugeParameter", "{\\rtf1 \\u99999999999999999999 x}", "\xEF\xBF\xBD"},
        MalformedCase{"HugeNegativeParameter", "{\\rtf1 \\uc0\\u-99999999999999 x}",
                      "\xEF\xBF\xBDx"},
        MalformedCase{"HugeUc", "{\\rtf1 \\uc99999999999\\u20013 abc}", "\xE4\xB8\xAD"},
        MalformedCase{"NegativeUc", "{\\rtf1 \\uc-4\\u20013 abc}",
                      "\xE4\xB8\xAD"
                      "abc"},
        MalformedCase{"NulBytes", std::string("{\\rtf1 a\0b}\0\0", 12), std::string("a\0b", 3)},
        MalformedCase{"LongControlWord", "{\\rtf1 \\" + std::string(10000, 'x') + " y}", "y"},
        MalformedCase{"ManyDigits", "{\\rtf1 \\fs" + std::string(10000, '9') + " y}", "y"},
        MalformedCase{"DeepBalancedNesting",
                      "{\\rtf1 " + Repeat("{", 100000) + "a" + Repeat("}", 100000) + "b}", "ab"},
        MalformedCase{"DeepUnclosedNesting", "{\\rtf1 " + Repeat("{x", 100000),
                      Repeat("x", 100000)},
        MalformedCase{"SkippedGroupBelowTheCapEnds",
                      "{\\rtf1 " + Repeat("{", 200) + "{\\*hidden}a" + Repeat("}", 200) + "b}",
                      "ab"},
        MalformedCase{"DeepStarredGroups", "{\\rtf1 " + Repeat("{\\*", 50000) + "x", ""},
        MalformedCase{"ManyFonts",
                      "{\\rtf1{\\fonttbl" + Repeat("{\\f7\\fcharset204 A;}", 10000) + "}\\f7\\'cf}",
                      "\xD0\x9F"}),
    [](const testing::TestParamInfo<MalformedCase>& test) { return test.param.name; });

// Every byte of input gives at most three bytes of text, whatever it holds.
TEST(RtfMalformed, TextGrowsAtMostLinearly) {
  for (const std::string& unit :
       {std::string("\x80"), std::string("\\'80"), std::string("\\u-10179 "), std::string("\\_"),
        std::string("\\emdash"), std::string("\\~"), std::string("\\par")}) {
    const std::string rtf = "{\\rtf1\\ansicpg932\\uc0 " + Repeat(unit, 10000);
    EXPECT_LE(RtfToText(rtf).size(), 3 * rtf.size()) << unit;
  }
}

TEST(RtfMalformed, ManyDistinctFontsAreBounded) {
  std::string rtf = "{\\rtf1{\\fonttbl";
  for (int i = 0; i < 20000; ++i) rtf += "{\\f" + std::to_string(i) + "\\fcharset204 A;}";
  // The same byte CF shows which code page was used: Cyrillic through charset 204 for font 5, and
  // the default 1252 for font 19999.
  rtf += "}\\f5\\'cf\\f19999\\'cf}";
  // The first fonts keep their code page; fonts past the table's limit read in the document's.
  EXPECT_EQ(RtfToText(rtf), "\xD0\x9F\xC3\x8F");
}

}  // namespace
