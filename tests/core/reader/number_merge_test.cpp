// Number merging: entry 0 absorbs the tokens of a number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "token_helpers.h"

namespace {

// One row of a merging table. For 1e+5 the scanner cuts 1e, + and 5, number is 1e+5 with kind
// skScientific, and after is empty because the merge used up the rest.
struct MergeCase {
  std::string text;
  std::vector<std::string> cut;  // the tokens as the scanner cuts them
  std::string number;            // entry 0 after merging
  TSymbolKind kind;
  std::vector<std::string> after;  // then in the window
};

// Checks one row: the cut (scanned without merging), entry 0 and the entries after it.
void CheckMerge(TReader& reader, const MergeCase& c) {
  SCOPED_TRACE("text \"" + c.text + "\"");
  // With nfNone nothing is joined, so the scan shows the raw cut. The row's own format is read
  // first and put back before the window is checked.
  const TNumericFormat format = reader.NumericFormat();
  reader.ApplyNumericFormat(nfNone);
  EXPECT_EQ(Texts(ScanAll(reader, c.text)), c.cut);
  reader.ApplyNumericFormat(format);

  TScroller s(&reader);
  s.Start(c.text, 0);
  EXPECT_EQ(s.FPos[0].Text, c.number);
  EXPECT_EQ(s.FPos[0].Kind, c.kind);
  // A keyword keeps the Structure and data it was registered with; the other kinds here carry
  // none.
  if (c.kind != skKeyword) {
    EXPECT_EQ(s.FPos[0].Structure, 0);
    EXPECT_EQ(s.FPos[0].Properties, nullptr);
  }
  // Pos is the offset just past the token: for 1.5e-3 at the start of the text it is 6.
  EXPECT_EQ(s.FPos[0].Pos, static_cast<int32_t>(c.text.find(c.number) + c.number.size()));
  std::vector<std::string> after;
  for (size_t i = 1; i < s.FPos.size() && s.FPos[i].Kind != skNone; ++i)
    after.push_back(s.FPos[i].Text);
  EXPECT_EQ(after, c.after);
}

TEST_F(ProjectReaderTest, MergesTheWorkedExamples) {
  // A join happens only when the tokens touch and the result is a complete number. In 1.5x the
  // part after the point is not all digits, so only 1 is left as the number; 1.2.3 stops at its
  // second point; 3 .14 is split by its gap; 12. has no digit to follow the point.
  const MergeCase cases[] = {
      {"3.14", {"3", ".", "14"}, "3.14", skDecimal, {}},
      {"007", {"007"}, "007", skInteger, {}},
      {"1e5", {"1e5"}, "1e5", skScientific, {}},
      {"1E5", {"1E5"}, "1E5", skScientific, {}},
      {"1e+5", {"1e", "+", "5"}, "1e+5", skScientific, {}},
      {"1.5e-3", {"1", ".", "5e", "-", "3"}, "1.5e-3", skScientific, {}},
      {"12.", {"12", "."}, "12", skInteger, {"."}},
      {"12%", {"12", "%"}, "12", skInteger, {"%"}},
      {"12ab", {"12ab"}, "12ab", skWord, {}},
      {"1e", {"1e"}, "1e", skWord, {}},
      {"1e+", {"1e", "+"}, "1e", skWord, {"+"}},
      {"1.2.3", {"1", ".", "2", ".", "3"}, "1.2", skDecimal, {".", "3"}},
      {"1.e5", {"1", ".", "e5"}, "1", skInteger, {".", "e5"}},
      {"1.5x", {"1", ".", "5x"}, "1", skInteger, {".", "5x"}},
      {"1.5e", {"1", ".", "5e"}, "1", skInteger, {".", "5e"}},
      {"2e-3.5", {"2e", "-", "3", ".", "5"}, "2e-3", skScientific, {".", "5"}},
      {"1e5.3", {"1e5", ".", "3"}, "1e5", skScientific, {".", "3"}},
      {"-5", {"-", "5"}, "-", skSymbol, {"5"}},
      {".5", {".", "5"}, ".", skSymbol, {"5"}},
      {"3 .14", {"3", ".", "14"}, "3", skInteger, {".", "14"}},
      {"3,14", {"3", ",", "14"}, "3", skInteger, {",", "14"}},
  };
  for (const MergeCase& c : cases) CheckMerge(reader_, c);
}

TEST_F(ProjectReaderTest, NumberAfterASignOrDecimalCharacterMergesWhenItReachesEntryZero) {
  for (const char* text : {"-5", "+5", ".5"}) {
    // The sign or point takes entry 0 first, as a symbol. Only when it is passed does 5 reach
    // entry 0 and become an integer; it ends at offset 2.
    const std::vector<Tok> tokens = ScanAll(reader_, text);
    ASSERT_EQ(tokens.size(), 2u) << text;
    EXPECT_EQ(tokens[0].Kind, skSymbol);
    EXPECT_EQ(tokens[1], (Tok{"5", skInteger, 2, ""})) << text;
  }
}

TEST_F(ProjectReaderTest, MergedNumberKeepsItsGapAndEndsAtItsLastCharacter) {
  TScroller s(&reader_);
  s.Start(" 1e+5 x", 0);
  EXPECT_EQ(ToTok(s.FPos[0]), (Tok{"1e+5", skScientific, 5, " "}));
  EXPECT_EQ(ToTok(s.FPos[1]), (Tok{"x", skWord, 7, " "}));
  EXPECT_EQ(s.FPos[2].Kind, skNone);
  EXPECT_EQ(s.FPos[2].Pos, 7);

  s.Start("1e+5 x", 0);
  EXPECT_EQ(s.FPos[0].Pos, 4);
  EXPECT_EQ(s.FPos[0].Gap, "");
  EXPECT_EQ(ToTok(s.FPos[1]), (Tok{"x", skWord, 6, " "}));
}

struct FormatCase {
  TNumericFormat format;
  bool scientific;
  MergeCase row;
};

TEST_F(ProjectReaderTest, NumberOptions) {
  // nfNone leaves digits as words, nfInteger joins nothing, and nfComma takes 3,14 but not 3.14.
  // With scientific off, 5e3 counts as a word, so 1.5e3 stops at 1 rather than becoming 1.5.
  const FormatCase cases[] = {
      {nfNone, true, {"12", {"12"}, "12", skWord, {}}},
      {nfNone, true, {"3.14", {"3", ".", "14"}, "3", skWord, {".", "14"}}},
      {nfInteger, true, {"3.14", {"3", ".", "14"}, "3", skInteger, {".", "14"}}},
      {nfInteger, true, {"1e5", {"1e5"}, "1e5", skWord, {}}},
      {nfInteger, true, {"1e+5", {"1e", "+", "5"}, "1e", skWord, {"+", "5"}}},
      {nfInteger, true, {"007", {"007"}, "007", skInteger, {}}},
      {nfComma, true, {"3,14", {"3", ",", "14"}, "3,14", skDecimal, {}}},
      {nfComma, true, {"3.14", {"3", ".", "14"}, "3", skInteger, {".", "14"}}},
      {nfComma, true, {"1,5e-3", {"1", ",", "5e", "-", "3"}, "1,5e-3", skScientific, {}}},
      {nfPeriod, false, {"1e5", {"1e5"}, "1e5", skWord, {}}},
      {nfPeriod, false, {"3.14", {"3", ".", "14"}, "3.14", skDecimal, {}}},
      {nfPeriod, false, {"1.5e3", {"1", ".", "5e3"}, "1", skInteger, {".", "5e3"}}},
      {nfPeriod, true, {"x1", {"x1"}, "x1", skWord, {}}},
      {nfPeriod, true, {"e5", {"e5"}, "e5", skWord, {}}},
      {nfPeriod, true, {"E5", {"E5"}, "E5", skWord, {}}},
      {nfPeriod, true, {"1e5e5", {"1e5e5"}, "1e5e5", skWord, {}}},
      {nfPeriod, true, {"12 34", {"12", "34"}, "12", skInteger, {"34"}}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string("format ") + std::to_string(c.format) +
                 (c.scientific ? " scientific" : ""));
    // The reader is shared by all rows, so both options are set anew for each one.
    reader_.ApplyNumericFormat(c.format);
    reader_.ScientificNumber = c.scientific;
    CheckMerge(reader_, c.row);
  }
}

TEST_F(ProjectReaderTest, JoiningStopsAtAKeyword) {
  reader_.RegisterKeyword("5", 1, nullptr);
  CheckMerge(reader_, {"1.5", {"1", ".", "5"}, "1", skInteger, {".", "5"}});
  // A keyword in entry 0 is never reclassified.
  CheckMerge(reader_, {"5.1", {"5", ".", "1"}, "5", skKeyword, {".", "1"}});
}

TEST_F(ProjectReaderTest, NumberOfMoreThanFiveTokensIsCutAtTheWindow) {
  reader_.RegisterWord("e", 0, nullptr);  // the exponent letter becomes a token of its own
  // 1.5e-3 now takes six tokens, one more than a join reaches, so the merge settles for the
  // complete number 1.5. The five tokens of 1.5e3 still join.
  CheckMerge(reader_,
             {"1.5e-3", {"1", ".", "5", "e", "-", "3"}, "1.5", skDecimal, {"e", "-", "3"}});
  CheckMerge(reader_, {"1.5e3", {"1", ".", "5", "e", "3"}, "1.5e3", skScientific, {}});
}

TEST_F(ProjectReaderTest, SignThatIsAWordCharacterBeginsANumber) {
  // Without its symbol the minus is part of the word, so -5 arrives as one token and is read as a
  // signed integer. A minus alone or before x stays a word.
  reader_.DeleteSymbol("-");
  CheckMerge(reader_, {"-5", {"-5"}, "-5", skInteger, {}});
  CheckMerge(reader_, {"-5.5", {"-5", ".", "5"}, "-5.5", skDecimal, {}});
  CheckMerge(reader_, {"-x", {"-x"}, "-x", skWord, {}});
  CheckMerge(reader_, {"-", {"-"}, "-", skWord, {}});
}

TEST_F(ProjectReaderTest, MergedEntriesLeaveTheWindowInTextOrder) {
  const std::vector<Tok> tokens = ScanAll(reader_, "1.5 + 2.25e3-7,a");
  // The exponent of 2.25e3 is already complete, so the minus after it is a token of its own.
  // Positions still count offsets in the text: 2.25e3 runs from 6 to 12.
  const std::vector<Tok> expected = {
      {"1.5", skDecimal, 3, ""}, {"+", skSymbol, 5, " "},  {"2.25e3", skScientific, 12, " "},
      {"-", skSymbol, 13, ""},   {"7", skInteger, 14, ""}, {",", skSymbol, 15, ""},
      {"a", skWord, 16, ""},
  };
  EXPECT_EQ(tokens, expected);
}

}  // namespace
