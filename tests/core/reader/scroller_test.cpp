// TScroller with wildcards off: the window after Start, moving on, and the token rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "token_helpers.h"

namespace {

// Pos is the byte offset just past the token, not its start, and gap holds the delimiters skipped
// in front of it. In "name% rest" the word "rest" covers bytes 6 to 9, so it is written W("rest",
// 10, " ").
Tok W(std::string text, int32_t pos, std::string gap = "") {
  return Tok{std::move(text), skWord, pos, std::move(gap)};
}
Tok S(std::string text, int32_t pos, std::string gap = "") {
  return Tok{std::move(text), skSymbol, pos, std::move(gap)};
}
Tok K(std::string text, int32_t pos, std::string gap = "") {
  return Tok{std::move(text), skKeyword, pos, std::move(gap)};
}

struct WindowCase {
  std::string text;
  int32_t start;
  std::vector<Tok> window;  // entries 0 to 5
};

TEST_F(ProjectReaderTest, StartFillsTheWindow) {
  // End entries repeat the end of the last real token: the trailing blanks of "ab  " leave End(2),
  // not End(4), and a text of blanks alone leaves End(0). A start past the text is kept as given,
  // 9 for "ab", while -3 counts as 0. Starting on the blank of "ab cd" gives "cd" the gap " ";
  // starting on the 'c' gives it none.
  const WindowCase cases[] = {
      {"name% rest", 0, {W("name", 4), S("%", 5), W("rest", 10, " "), End(10), End(10), End(10)}},
      {"A%B%", 0, {W("A", 1), S("%", 2), W("B", 3), S("%", 4), End(4), End(4)}},
      {"B%", 0, {W("B", 1), S("%", 2), End(2), End(2), End(2), End(2)}},
      {"", 0, {End(0), End(0), End(0), End(0), End(0), End(0)}},
      {" \t ", 0, {End(0), End(0), End(0), End(0), End(0), End(0)}},
      {"ab  ", 0, {W("ab", 2), End(2), End(2), End(2), End(2), End(2)}},
      {"  x", 0, {W("x", 3, "  "), End(3), End(3), End(3), End(3), End(3)}},
      {"ab cd", 2, {W("cd", 5, " "), End(5), End(5), End(5), End(5), End(5)}},
      {"ab cd", 3, {W("cd", 5), End(5), End(5), End(5), End(5), End(5)}},
      {"ab", 2, {End(2), End(2), End(2), End(2), End(2), End(2)}},
      {"ab", 9, {End(9), End(9), End(9), End(9), End(9), End(9)}},
      {"ab", -3, {W("ab", 2), End(2), End(2), End(2), End(2), End(2)}},
  };
  // One scroller serves the whole table, so a case also fails when Start leaves tokens of the
  // previous text behind.
  TScroller scroller(&reader_);
  for (const WindowCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\" from " + std::to_string(c.start));
    scroller.Start(c.text, c.start);
    EXPECT_EQ(Window(scroller), c.window);
    EXPECT_EQ(ToTok(scroller.FCurrent), End(std::max(c.start, 0)));  // the seed entry
    for (size_t i = 0; i < scroller.FPos.size(); ++i) {
      EXPECT_EQ(scroller.FPos[i].Structure, 0);
      EXPECT_EQ(scroller.FPos[i].Properties, nullptr);
    }
  }
}

TEST_F(ProjectReaderTest, ScansOnlyTheGivenPartOfABuffer) {
  const std::string buffer = "ab%cd \xc3\x84";
  TScroller s(&reader_);
  // The view stops before '%'. A scan that read on into the buffer would show S("%", 3) where
  // End(2) is expected.
  s.Start(BorrowedText(std::string_view(buffer).substr(0, 2)), 0);
  EXPECT_EQ(Window(s), (std::vector<Tok>{W("ab", 2), End(2), End(2), End(2), End(2), End(2)}));
  // A view that cuts a two-byte letter: its first byte alone is no letter to fold.
  s.Start(BorrowedText(std::string_view(buffer).substr(3, 4)), 0);
  EXPECT_EQ(Window(s),
            (std::vector<Tok>{W("cd", 2), W("\xc3", 4, " "), End(4), End(4), End(4), End(4)}));
}

TEST_F(ProjectReaderTest, AdvanceMovesTheWindowByOneToken) {
  TScroller s(&reader_);
  s.Start("a b c d e f g", 0);
  EXPECT_EQ(ToTok(s.FPos[5]), W("f", 11, " "));
  // A move hands entry 0 to FCurrent, shifts the others down and fills entry 5 with the next
  // token. Start left "a" to "f" in the window, so this move brings in "g", which ends at byte 13.
  s.Advance();
  EXPECT_EQ(ToTok(s.FCurrent), W("a", 1));
  EXPECT_EQ(ToTok(s.FPos[0]), W("b", 3, " "));
  EXPECT_EQ(ToTok(s.FPos[5]), W("g", 13, " "));
  // These six moves make seven in all, which puts the last token into FCurrent and leaves nothing
  // but end entries. One more move past the end must simply give End(13) again.
  for (int i = 0; i < 6; ++i) s.Advance();
  EXPECT_EQ(ToTok(s.FCurrent), W("g", 13, " "));
  EXPECT_EQ(Window(s), std::vector<Tok>(6, End(13)));
  s.Advance();
  EXPECT_EQ(ToTok(s.FCurrent), End(13));
}

struct StreamCase {
  std::string text;
  std::vector<Tok> tokens;
};

TEST_F(ProjectReaderTest, TokenStreams) {
  // Line ends are symbols, one for each byte, and not delimiters: the two blanks before "\r"
  // become its gap, and "\n" has none. '_', '~', '`', digits and the bytes 0x7F and 0xFF belong to
  // words. Offsets count bytes, so "é" takes two and ends at 10.
  const StreamCase cases[] = {
      {"ab  \r\ncd", {W("ab", 2), S("\r", 5, "  "), S("\n", 6), W("cd", 8)}},
      {"%%", {S("%", 1), S("%", 2)}},
      {"a%b", {W("a", 1), S("%", 2), W("b", 3)}},
      {"x_y~z`1 é", {W("x_y~z`1", 7), W("é", 10, " ")}},
      {"a\t;\x7f\xff", {W("a", 1), S(";", 3, "\t"), W("\x7f\xff", 5)}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanAll(reader_, c.text), c.tokens);
  }
}

struct DictionaryCase {
  std::string text;
  std::vector<Tok> tokens;
};

TEST_F(ProjectReaderTest, LongestSymbolAndWholeKeyword) {
  // Only the address matters: it has to come back as the Properties of the matched keyword.
  int data = 0;
  reader_.RegisterWord("->>", 4, nullptr);
  reader_.RegisterKeyword("begin", 9, &data);
  // "->x" starts like "->>" without completing it, so the scan falls back to the single symbols
  // "-" and ">". A keyword counts only when it covers the whole word, which leaves "beginner" and
  // "beg" as words, and the token keeps the spelling of the text, "Begin" or "BEGIN".
  const DictionaryCase cases[] = {
      {"->>x", {S("->>", 3), W("x", 4)}},
      {"->x", {S("-", 1), S(">", 2), W("x", 3)}},
      {"->>>", {S("->>", 3), S(">", 4)}},
      {"Begin;", {K("Begin", 5), S(";", 6)}},
      {"BEGIN", {K("BEGIN", 5)}},
      {"beginner", {W("beginner", 8)}},
      {"beg", {W("beg", 3)}},
  };
  for (const DictionaryCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanAll(reader_, c.text), c.tokens);
  }
  const std::vector<TPosition> begin = ScanPositions(reader_, "Begin;");
  EXPECT_EQ(begin[0].Structure, 9);
  EXPECT_EQ(begin[0].Properties, &data);
  EXPECT_EQ(ScanPositions(reader_, "->>")[0].Structure, 4);
}

TEST_F(ProjectReaderTest, CaseSensitiveKeywordMatchesExactly) {
  // The fixture's reader ignores case, so without this call both words of the text would be
  // keywords.
  reader_.ApplyCaseSensitivity(true);
  reader_.RegisterKeyword("begin", 1, nullptr);
  EXPECT_EQ(ScanAll(reader_, "BEGIN begin"),
            (std::vector<Tok>{W("BEGIN", 5), K("begin", 11, " ")}));
}

// The word ends at the symbol character '+', so the scan never gets to compare the rest of the key
// and the text falls into three tokens.
TEST_F(ProjectReaderTest, SymbolCharacterInsideAKeyChangesTheClass) {
  reader_.RegisterKeyword("a+b", 1, nullptr);
  EXPECT_EQ(ScanAll(reader_, "a+b"), (std::vector<Tok>{W("a", 1), S("+", 2), W("b", 3)}));
}

TEST_F(ProjectReaderTest, WalkTakesDelimitersThatContinueAKey) {
  reader_.RegisterKeyword("a b", 1, nullptr);
  EXPECT_EQ(ScanAll(reader_, "a b"), (std::vector<Tok>{K("a b", 3)}));
  // The blank is taken because "a " begins the key. The 'c' then leaves the key but is still a
  // word character, so the word runs on with the blank inside it.
  EXPECT_EQ(ScanAll(reader_, "a c"), (std::vector<Tok>{W("a c", 3)}));
  // The walk takes the first blank; the second continues no key and ends the word.
  EXPECT_EQ(ScanAll(reader_, "a  b"), (std::vector<Tok>{W("a ", 2), W("b", 4, " ")}));
}

TEST_F(ProjectReaderTest, DelimiterThatIsASymbolContinuesASymbol) {
  reader_.RegisterWord("a b", 1, nullptr);  // makes the blank a symbol too
  // Leading delimiters are skipped before a token begins, so the first blank is still a gap
  // although it is now a symbol too; only the inner one joins the token.
  EXPECT_EQ(ScanAll(reader_, " a b"), (std::vector<Tok>{S("a b", 4, " ")}));
}

TEST_F(ProjectReaderTest, FoldingFollowsMultiByteLettersAcrossLongTexts) {
  // Long enough that the lazily folded part of the text grows several times, with the
  // two-byte letter at every offset.
  reader_.RegisterKeyword("äbc", 1, nullptr);
  // "Ä" and "ä" both take two bytes, so each word has four, and the gaps cycle through 1, 2 and 3
  // blanks. Three words add 18 bytes, and all 120 make 720.
  std::string text;
  std::vector<Tok> expected;
  for (int i = 0; i < 120; ++i) {
    const std::string gap(static_cast<size_t>(i % 3 + 1), ' ');
    text += gap;
    text += i % 2 ? "ÄBC" : "äBc";
    expected.push_back(K(i % 2 ? "ÄBC" : "äBc", static_cast<int32_t>(text.size()), gap));
  }
  EXPECT_EQ(ScanAll(reader_, text), expected);
}

TEST_F(ProjectReaderTest, DictionaryChangesBetweenMovesAreFollowed) {
  TScroller s(&reader_);
  s.Start("a b c d e f g h", 0);
  // Start has scanned only "a" to "f", so "g" is still unread and has to follow the rule
  // registered here.
  reader_.RegisterWord("g", 0, nullptr);
  s.Advance();
  EXPECT_EQ(ToTok(s.FPos[5]), S("g", 13, " "));
  reader_.DeleteSymbol("g");
  s.Start("g", 0);
  EXPECT_EQ(ToTok(s.FPos[0]), W("g", 1));
}

// The window holds the tokens as the rules stood when it was moved; a later change of the
// dictionary, the delimiters or the case setting cuts only the tokens scanned after it.
TEST(ScrollerRulesTest, ChangesAfterAMoveLeaveItsWindowAsScanned) {
  const std::string text = "a b+c D e f g";
  const std::vector<Tok> window = {W("a", 1), W("b", 3, " "), S("+", 4),
                                   W("c", 5), W("D", 7, " "), W("e", 9, " ")};
  // Scanned again under the new rules, the window would differ for several of these: "e" would be
  // a symbol, "D" would match the keyword "d" by folding, and the blanks would no longer separate
  // words.
  void (*const changes[])(TReader&) = {
      [](TReader& r) { r.RegisterWord("e", 0, nullptr); },
      [](TReader& r) { r.RegisterKeyword("d", 1, nullptr); },
      [](TReader& r) { r.RemoveDelimiter(' '); },
      [](TReader& r) { r.ClearSymbols(); },
      [](TReader& r) { r.ApplyCaseSensitivity(true); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    // A new reader for each change keeps the changes from adding up. It is declared before the
    // scroller that points to it, and so outlives it.
    TReader reader(nullptr);
    ConfigureProjectReader(reader);
    TScroller s(&reader);
    s.Start(text, 0);
    changes[i](reader);
    EXPECT_EQ(Window(s), window);
  }
}

// A dispose handler may scan while an entry is being replaced (the old entry still in place);
// scans after the change follow the new dictionary.
TEST_F(ProjectReaderTest, ScanDuringAReplacementLeavesLaterScansOnTheNewEntry) {
  int data = 0;
  reader_.RegisterKeyword("a", 1, &data);
  TScroller s(&reader_);
  // The handler runs inside the RegisterWord call below and must still find the old keyword.
  // Whatever that scan derives from the old entry must not survive the replacement.
  reader_.OnDisposeProperties = [&](TObject*, int32_t, void*) {
    s.Start("a", 0);
    EXPECT_EQ(ToTok(s.FPos[0]), K("a", 1));
  };
  reader_.RegisterWord("a", 0, nullptr);  // "a" becomes a symbol character
  // The handler refers to locals of this test, while reader_ belongs to the fixture and lives
  // longer, so the handler has to go before the body ends.
  reader_.OnDisposeProperties = nullptr;
  EXPECT_EQ(ScanAll(reader_, "xa"), (std::vector<Tok>{W("x", 1), S("a", 2)}));
}

TEST_F(ProjectReaderTest, EveryTokenSpellsTheText) {
  const std::string text = "  Var1 = %Name%;\r\n\tx->y 3.25e+7 (a,b) _c~`\xc3\xa9  ";
  std::string spelled;
  for (const TPosition& p : ScanPositions(reader_, text)) {
    // Gap and Text of the tokens joined in order rebuild the text, and Pos is the length rebuilt
    // so far: the first token adds "  " and "Var1" and has Pos 6. The two blanks at the end
    // precede no token, so the final string lacks them.
    spelled += p.Gap + p.Text;
    EXPECT_EQ(text.substr(0, static_cast<size_t>(p.Pos)), spelled);
  }
  EXPECT_EQ(spelled, "  Var1 = %Name%;\r\n\tx->y 3.25e+7 (a,b) _c~`\xc3\xa9");
}

}  // namespace
