/*
 * Tests the text helpers on UTF-8 held in plain strings: case mapping, sequence lengths, trimming
 * and comparison. The rule behind the case tests is that mapping never changes the byte length,
 * and that bytes which form no valid character pass through as they are.
 */
#include "text.h"

#include <gtest/gtest.h>

namespace {

struct CaseRow {
  std::string source, upper, lower;
};

TEST(TextTest, CaseMappingKeepsByteLength) {
  const CaseRow rows[] = {
      {"abc XYZ 09_~", "ABC XYZ 09_~", "abc xyz 09_~"},
      {"gr\xC3\xBC\xC3\x9F"
       "e",
       "GR\xC3\x9C\xC3\x9F"
       "E",
       "gr\xC3\xBC\xC3\x9F"
       "e"},                                                         // ß stays
      {"\xD0\xB4\xD0\x94", "\xD0\x94\xD0\x94", "\xD0\xB4\xD0\xB4"},  // д Д
  };
  for (const auto& row : rows) {
    EXPECT_EQ(AnsiUpperCase(row.source), row.upper) << row.source;
    EXPECT_EQ(AnsiLowerCase(row.source), row.lower) << row.source;
  }
  // U+0131 dotless i maps to 'I', one byte instead of two: left unchanged.
  EXPECT_EQ(AnsiUpperCase("\xC4\xB1"), "\xC4\xB1");
  // U+017F long s maps to 'S': unchanged for the same reason.
  EXPECT_EQ(AnsiUpperCase("\xC5\xBF"), "\xC5\xBF");
}

TEST(TextTest, InvalidBytesPassUnchanged) {
  // The pieces are joined at run time because "a" and "b" are hex digits and would be drawn into
  // the escape before them. The length 3 keeps the zero byte.
  const std::string bytes[] = {std::string("\xFF") + "a",     std::string("a\x80") + "b",
                               std::string("\xE4") + "b",     std::string("\xED\xA0\x80") + "x",
                               std::string("\xC0\xAF") + "y", std::string("a\0b", 3)};
  for (const auto& s : bytes) {
    std::string up = AnsiUpperCase(s);
    ASSERT_EQ(up.size(), s.size());
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      // ASCII letters are still mapped next to invalid bytes: 'a' is 97 and becomes 65, 'A'.
      if (c >= 'a' && c <= 'z')
        EXPECT_EQ(up[i], static_cast<char>(c - 32));
      else
        EXPECT_EQ(up[i], s[i]);
    }
  }
}

// 0 means that no valid sequence starts there. C1 BF and E0 80 80 are longer than their values
// need, ED A0 80 is a surrogate, and F4 90 80 80 would be U+110000, one past the last code point.
TEST(TextTest, Utf8SequenceLength) {
  struct Row {
    std::string s;
    size_t length;
  } rows[] = {{"a", 1},
              {"\xC3\xA4", 2},
              {"\xE2\x82\xAC", 3},
              {"\xF0\x9F\x98\x80", 4},
              {"\x80", 0},
              {"\xC3", 0},
              {"\xC1\xBF", 0},
              {"\xE0\x80\x80", 0},
              {"\xED\xA0\x80", 0},
              {"\xF4\x90\x80\x80", 0},
              {"\xF5\x80\x80\x80", 0}};
  for (const auto& row : rows) EXPECT_EQ(Utf8SequenceLength(row.s, 0), row.length) << row.s;
}

TEST(TextTest, TrimRemovesControlsAndBlanks) {
  EXPECT_EQ(Trim(" \t\r\n x y \x01"), "x y");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xC3\xA4"), "\xC3\xA4");  // bytes above 127 are kept
}

TEST(TextTest, SameTextFoldsCase) {
  EXPECT_TRUE(SameText("Var~name", "VAR~NAME"));
  EXPECT_TRUE(SameText("\xC3\xA4", "\xC3\x84"));
  EXPECT_FALSE(SameText("a", "b"));
}

}  // namespace

namespace {

TEST(TextTest, UpperCaseInPlaceFromAnOffset) {
  std::string s = "Var~na\xC3\xAFve\xFF";
  // The offset counts bytes: the first 4, "Var~", keep their case.
  AnsiUpperCaseInPlace(s, 4);
  EXPECT_EQ(s, "Var~NA\xC3\x8FVE\xFF");
  std::string t = "abc";
  AnsiUpperCaseInPlace(t);
  EXPECT_EQ(t, AnsiUpperCase("abc"));
}

}  // namespace
