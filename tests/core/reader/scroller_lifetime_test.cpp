// TScroller: what it keeps of the texts it is given, the window's read-only access, the size
// limit, and wildcard searches that run deep.
#include <gtest/gtest.h>

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "token_helpers.h"

namespace {

Tok W(std::string text, int32_t pos, std::string gap = "") {
  return Tok{std::move(text), skWord, pos, std::move(gap)};
}

// A borrowed text is made explicitly, never from a temporary string; the window is read-only.
template <typename T>
concept Borrowable = requires(T&& t) {
  BorrowedText(std::forward<T>(t));
};
static_assert(Borrowable<std::string&>);
static_assert(Borrowable<const std::string&>);
static_assert(Borrowable<std::string_view>);
static_assert(!Borrowable<std::string>);
static_assert(!Borrowable<const std::string>);
static_assert(!std::is_convertible_v<std::string_view, BorrowedText>);
static_assert(!std::is_convertible_v<const std::string&, BorrowedText>);
static_assert(!std::is_assignable_v<decltype((std::declval<TScroller&>().FPos[1].Pos)), int>);
static_assert(!std::is_assignable_v<decltype((std::declval<TScroller&>().FPos[1])), TPosition>);
static_assert(!std::is_copy_assignable_v<TPosList>);

TEST_F(ProjectReaderTest, ScansATemporaryText) {
  TScroller s(&reader_);
  s.Start(std::string("alpha beta"), 0);
  EXPECT_EQ(ToTok(s.FPos[1]), W("beta", 10, " "));
}

TEST_F(ProjectReaderTest, TokensOutliveTheirTextAndTheScroller) {
  std::string text = "alpha beta gamma";
  std::vector<TPosition> kept;
  {
    TScroller s(&reader_);
    s.Start(text, 0);
    kept.push_back(s.FPos[1]);
    s.Start(BorrowedText(text), 0);
    kept.push_back(s.FPos[2]);
    s.Advance();
    kept.push_back(s.FCurrent);
    text.assign(text.size(), 'x');
    s.Start(std::string("other words"), 0);
  }
  text = "gone";
  text.shrink_to_fit();
  EXPECT_EQ(ToTok(kept[0]), W("beta", 10, " "));
  EXPECT_EQ(ToTok(kept[1]), W("gamma", 16, " "));
  EXPECT_EQ(ToTok(kept[2]), W("alpha", 5));
}

TEST_F(ProjectReaderTest, OwnTextStaysWhenTheCallersChanges) {
  std::string text = "alpha beta gamma delta epsilon zeta eta";
  TScroller s(&reader_);
  s.Start(text, 0);
  text.assign(text.size(), '%');
  EXPECT_EQ(ToTok(s.FPos[5]), W("zeta", 35, " "));
  s.Advance();
  EXPECT_EQ(ToTok(s.FPos[5]), W("eta", 39, " "));
}

// A change of the rules makes every live scroller finish its window, from its own text.
TEST_F(ProjectReaderTest, RuleChangeFinishesTheWindowFromTheScrollersText) {
  TScroller s(&reader_);
  {
    std::string text = "a b c d e f";
    s.Start(text, 0);
  }
  reader_.RegisterWord("e", 0, nullptr);
  EXPECT_EQ(Window(s), (std::vector<Tok>{W("a", 1), W("b", 3, " "), W("c", 5, " "), W("d", 7, " "),
                                         W("e", 9, " "), W("f", 11, " ")}));
}

// Positions are 32-bit and the scan looks one past the last character, so the longest text
// is one byte short of 2^31 - 1; a smaller limit shows the same edge without 2 GB.
TEST(ScrollerLimitTest, RefusesTextsLongerThanTheLimit) {
  EXPECT_EQ(TScroller::kMaxTextLength, 2147483646u);
  for (bool wild : {false, true}) {
    SCOPED_TRACE(wild ? "wildcards on" : "wildcards off");
    TReader reader(nullptr);
    ConfigureProjectReader(reader);
    reader.RegisterKeyword("ab", 1, nullptr);
    reader.RegisterKeyword("x~", 2, nullptr);
    reader.WildCardEnabled = wild;
    TScroller s(&reader, 8);
    // Tokens that end at the last byte, walking the dictionary up to it.
    s.Start(std::string("xx ab ab"), 0);
    EXPECT_EQ(Texts(Window(s)), (std::vector<std::string>{"xx", "ab", "ab", "", "", ""}));
    EXPECT_EQ(s.FPos[2].Kind, skKeyword);
    const std::string nine = "ab ab xyz";
    try {
      s.Start(nine, 0);
      ADD_FAILURE() << "no error";
    } catch (const std::length_error& e) {
      EXPECT_NE(std::string(e.what()).find("9 bytes, at most 8"), std::string::npos) << e.what();
    }
    EXPECT_THROW(s.Start(BorrowedText(nine), 0), std::length_error);
    // The refused text changed nothing.
    EXPECT_EQ(ToTok(s.FPos[2]), (Tok{"ab", skKeyword, 8, " "}));
  }
}

class DeepWildcardTest : public ProjectReaderTest {
 protected:
  DeepWildcardTest() { reader_.WildCardEnabled = true; }
};

// With the keys a`, aa`, ... every depth of a run of a's offers the one-character wildcard
// after the character's own branch, so the search nests once per character.
TEST_F(DeepWildcardTest, NestingAsDeepAsTheTokenIsLong) {
  constexpr size_t kN = 20000;
  reader_.ApplyCaseSensitivity(true);
  reader_.RegisterSigns();
  std::string key;
  for (size_t k = 0; k <= kN; ++k) {
    reader_.RegisterKeyword(key + '`', static_cast<int32_t>(k), nullptr);
    key += 'a';
  }
  const std::vector<TPosition> got = ScanPositions(reader_, std::string(kN, 'a') + "+a");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].Text.size(), kN);
  EXPECT_EQ(got[0].Kind, skKeyword);
  EXPECT_EQ(got[0].Structure, static_cast<int32_t>(kN - 1));
  EXPECT_EQ(ToTok(got[2]), (Tok{"a", skKeyword, static_cast<int32_t>(kN + 2), ""}));
}

TEST_F(DeepWildcardTest, MegabyteToken) {
  reader_.RegisterKeyword("a~b", 1, nullptr);
  reader_.RegisterKeyword("a`", 2, nullptr);
  reader_.RegisterWord("<~>", 3, nullptr);
  const std::string run(1 << 20, 'a');
  const std::string symbols = "<" + std::string(1 << 20, '=') + ">";
  const struct {
    std::string text;
    TSymbolKind kind;
    int32_t structure;
  } cases[] = {
      {run + "b", skKeyword, 1},
      {run, skWord, 0},
      {symbols, skSymbol, 3},
  };
  for (const auto& c : cases) {
    const std::vector<TPosition> got = ScanPositions(reader_, c.text);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Text.size(), c.text.size());
    EXPECT_EQ(got[0].Kind, c.kind);
    EXPECT_EQ(got[0].Structure, c.structure);
  }
}

}  // namespace
