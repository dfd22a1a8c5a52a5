// TReader: delimiters, the dictionary, options and the project configuration.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "token_helpers.h"

namespace {

// Records every OnDisposeProperties call.
struct DisposeLog {
  std::vector<std::pair<int32_t, void*>> calls;
  // The handler keeps a pointer to this log, so the log must outlive the reader and stay where it
  // is.
  void Bind(TReader& r) {
    r.OnDisposeProperties = [this](TObject* sender, int32_t s, void* p) {
      EXPECT_NE(sender, nullptr);
      calls.emplace_back(s, p);
    };
  }
};

std::string Char(int c) { return std::string(1, static_cast<char>(c)); }

TEST(ReaderTest, NewReaderHasNoDelimiterNoSymbolAndDesignOptions) {
  TReader r(nullptr);
  for (int c = 0; c < 256; ++c) {
    EXPECT_FALSE(r.IsDelimiter(static_cast<char>(c))) << c;
    EXPECT_FALSE(r.IsSymbol(Char(c))) << c;
  }
  EXPECT_FALSE(r.IsSymbol(""));
  EXPECT_EQ(r.DecimalChar(), '.');
  EXPECT_EQ(r.NumericFormat(), nfPeriod);
  EXPECT_TRUE(r.ScientificNumber);
  EXPECT_FALSE(r.WildCardEnabled);
  EXPECT_FALSE(r.CaseSensitivity());
  EXPECT_EQ(r.OrWildCard, '~');
  EXPECT_EQ(r.AndWildCard, '`');
}

TEST(ReaderTest, DefaultDelimitersAreControlCharactersAndSpace) {
  TReader r(nullptr);
  r.SetDefaultDelimiters();
  for (int c = 0; c < 256; ++c) EXPECT_EQ(r.IsDelimiter(static_cast<char>(c)), c <= 32) << c;
  r.RemoveDelimiter('\t');
  r.RemoveDelimiter('x');  // no delimiter: stays so
  EXPECT_FALSE(r.IsDelimiter('\t'));
  EXPECT_FALSE(r.IsDelimiter('x'));
  EXPECT_TRUE(r.IsDelimiter(' '));
  r.ClearDelimiters();
  EXPECT_FALSE(r.IsDelimiter(' '));
}

TEST(ReaderTest, NumericFormatChoosesDecimalCharacter) {
  TReader r(nullptr);
  // Only nfComma changes the decimal character; nfNone and nfInteger keep the point although they
  // join no decimals.
  const std::pair<TNumericFormat, char> cases[] = {
      {nfComma, ','}, {nfNone, '.'}, {nfInteger, '.'}, {nfPeriod, '.'}};
  for (auto [format, decimal] : cases) {
    r.ApplyNumericFormat(format);
    EXPECT_EQ(r.NumericFormat(), format);
    EXPECT_EQ(r.DecimalChar(), decimal) << int(format);
  }
}

TEST_F(ProjectReaderTest, ConfigurationGivesDelimitersSignsAndLineEnds) {
  // Line feed and carriage return are left out of the delimiters and made symbols, so a line end
  // is a token where a space is only a gap.
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(reader_.IsDelimiter(static_cast<char>(c)), c <= 32 && c != 10 && c != 13) << c;
  const std::string signs = "!@#$%^&*()+|-=\\[]{};':\",./<>?";
  for (int c = 0; c < 256; ++c) {
    const bool symbol =
        (c != 0 && signs.find(static_cast<char>(c)) != std::string::npos) || c == '\n' || c == '\r';
    EXPECT_EQ(reader_.IsSymbol(Char(c)), symbol) << c;
  }
  EXPECT_FALSE(reader_.IsSymbol("_"));
  EXPECT_FALSE(reader_.IsSymbol("~"));
  EXPECT_FALSE(reader_.IsSymbol("`"));
  EXPECT_FALSE(reader_.IsSymbol("a"));
  EXPECT_FALSE(reader_.IsSymbol("%%"));
  EXPECT_EQ(reader_.NumericFormat(), nfPeriod);
  EXPECT_FALSE(reader_.WildCardEnabled);
}

TEST_F(ProjectReaderTest, RegisterSignsReplacesEverySymbol) {
  reader_.RegisterWord("word", 1, nullptr);
  // Registering the signs first removes the symbols there were, words and their single characters
  // included, so a second call gives the same 29.
  reader_.RegisterSigns();
  reader_.RegisterSigns();
  EXPECT_FALSE(reader_.IsSymbol("word"));
  EXPECT_FALSE(reader_.IsSymbol("w"));
  EXPECT_FALSE(reader_.IsSymbol("\n"));  // the line ends are gone too
  EXPECT_TRUE(reader_.IsSymbol("?"));
  int count = 0;
  for (int c = 1; c < 256; ++c) count += reader_.IsSymbol(Char(c));
  EXPECT_EQ(count, 29);
}

TEST(ReaderTest, RegisterWordFoldsUnlessCaseSensitive) {
  int data = 0;
  TReader r(nullptr);
  // Registering AB adds a and b as symbols of their own, and all are stored folded, so either case
  // finds them.
  r.RegisterWord("AB", 7, &data);
  EXPECT_TRUE(r.IsSymbol("a"));
  EXPECT_TRUE(r.IsSymbol("B"));
  EXPECT_TRUE(r.IsSymbol("ab"));
  EXPECT_TRUE(r.IsSymbol("Ab"));

  // The entries themselves: the scanner reports their Structure and data.
  TScroller s(&r);
  s.Start("ab", 0);
  EXPECT_EQ(s.FPos[0].Text, "ab");
  EXPECT_EQ(s.FPos[0].Structure, 7);
  EXPECT_EQ(s.FPos[0].Properties, &data);
  // The single characters come with Structure 0 and no data; the 7 and &data belong to the whole
  // word.
  s.Start("a", 0);
  EXPECT_EQ(s.FPos[0].Structure, 0);
  EXPECT_EQ(s.FPos[0].Properties, nullptr);

  // Writing the case rule empties the dictionary, so the word has to be registered again. This
  // time it is kept unfolded, and ab and a are not found.
  r.ApplyCaseSensitivity(true);
  r.RegisterWord("AB", 7, &data);
  EXPECT_TRUE(r.IsSymbol("AB"));
  EXPECT_FALSE(r.IsSymbol("ab"));
  EXPECT_FALSE(r.IsSymbol("a"));
}

TEST(ReaderTest, FoldingMapsLettersBeyondAscii) {
  TReader r(nullptr);
  r.RegisterWord("ÄÖ", 1, nullptr);
  EXPECT_TRUE(r.IsSymbol("äö"));
  EXPECT_TRUE(r.IsSymbol("Äö"));
}

TEST(ReaderTest, WildcardCharactersAreNoOneCharacterSymbols) {
  TReader r(nullptr);
  // The characters around the wildcard become symbols, the wildcard itself does not. Registered as
  // a word of its own, ~ becomes one.
  r.RegisterWord("a~b", 0, nullptr);
  r.RegisterWord("c`", 0, nullptr);
  EXPECT_TRUE(r.IsSymbol("a"));
  EXPECT_TRUE(r.IsSymbol("b"));
  EXPECT_TRUE(r.IsSymbol("c"));
  EXPECT_TRUE(r.IsSymbol("a~b"));
  EXPECT_FALSE(r.IsSymbol("~"));
  EXPECT_FALSE(r.IsSymbol("`"));
  r.RegisterWord("~", 0, nullptr);
  EXPECT_TRUE(r.IsSymbol("~"));
}

TEST(ReaderTest, EmptyWordAndWordWithCharacterZeroRegisterNothing) {
  TReader r(nullptr);
  r.RegisterWord("", 1, nullptr);
  // The explicit length carries the zero byte into the string. The word is refused as a whole, so
  // not even a is registered.
  r.RegisterWord(std::string("a\0b", 3), 1, nullptr);
  r.RegisterKeyword(std::string("\0", 1), 1, nullptr);
  EXPECT_FALSE(r.IsSymbol(""));
  EXPECT_FALSE(r.IsSymbol("a"));
  EXPECT_FALSE(r.IsSymbol(std::string("a\0b", 3)));
}

TEST(ReaderTest, ReplacingAnEntryReportsItsOldDataOnce) {
  int first = 0, second = 0;
  DisposeLog log;  // outlives the reader, whose destruction reports too
  TReader r(nullptr);
  log.Bind(r);
  r.RegisterWord("ab", 3, &first);
  // The old pair, 3 and &first, is reported when the new entry takes its place; the single
  // characters a and b have no data, so they add no call.
  r.RegisterWord("ab", 4, &second);
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0], std::make_pair(3, static_cast<void*>(&first)));
  r.RegisterWord("x", 0, nullptr);
  r.RegisterWord("x", 0, nullptr);  // no caller data: nothing reported
  EXPECT_EQ(log.calls.size(), 1u);
}

TEST(ReaderTest, DeleteSymbolFoldsAndKeepsTheCharacters) {
  TReader r(nullptr);
  r.RegisterWord("ab", 0, nullptr);
  // AB is folded to ab before the search. Only that entry goes, although a and b came in with it.
  r.DeleteSymbol("AB");
  EXPECT_FALSE(r.IsSymbol("ab"));
  EXPECT_TRUE(r.IsSymbol("a"));
  EXPECT_TRUE(r.IsSymbol("b"));
  r.DeleteSymbol("zz");  // absent: nothing changes
  EXPECT_TRUE(r.IsSymbol("a"));
}

TEST(ReaderTest, WritingCaseSensitivityEmptiesTheDictionary) {
  // false is the value a new reader already has, so the first round shows that writing the same
  // value empties the dictionary too.
  for (bool value : {false, true}) {
    TReader r(nullptr);
    r.RegisterSigns();
    r.RegisterKeyword("begin", 1, nullptr);
    r.ApplyCaseSensitivity(value);
    EXPECT_EQ(r.CaseSensitivity(), value);
    EXPECT_FALSE(r.IsSymbol("%"));
    TScroller s(&r);
    s.Start("begin", 0);
    EXPECT_EQ(s.FPos[0].Kind, skWord);
  }
}

TEST(ReaderTest, ClearSymbolsAndClearKeywordsRemoveTheirKindOnly) {
  TReader r(nullptr);
  r.RegisterWord("a_b", 0, nullptr);
  r.RegisterKeyword("end", 2, nullptr);
  r.ClearKeywords();
  EXPECT_TRUE(r.IsSymbol("a_b"));
  TScroller s(&r);
  s.Start("end", 0);
  EXPECT_EQ(s.FPos[0].Kind, skWord);

  r.RegisterKeyword("end", 2, nullptr);
  r.ClearSymbols();
  // The characters that came with a_b are symbols as well and go with it, while the keyword stays.
  for (const char* key : {"a", "_", "b", "a_b"}) EXPECT_FALSE(r.IsSymbol(key)) << key;
  s.Start("end", 0);
  EXPECT_EQ(s.FPos[0].Kind, skKeyword);
}

TEST(ReaderTest, RemoveKindReportsCallerDataInKeyOrder) {
  int d1 = 0, d2 = 0, d3 = 0;
  DisposeLog log;  // outlives the reader, whose destruction reports too
  TReader r(nullptr);
  log.Bind(r);
  r.RegisterWord("b", 2, &d2);
  r.RegisterWord("ab", 1, &d1);  // also registers "a"; "b" is already a symbol and stays
  r.RegisterWord("c", 3, &d3);
  r.ClearSymbols();
  // Registered as b, ab, c but reported as ab, b, c; a has no data and is skipped.
  const std::vector<std::pair<int32_t, void*>> expected = {{1, &d1}, {2, &d2}, {3, &d3}};
  EXPECT_EQ(log.calls, expected);
  EXPECT_FALSE(r.IsSymbol("a"));
}

TEST(ReaderTest, DestroyingTheReaderReportsEveryEntrysData) {
  int d1 = 0, d2 = 0;
  DisposeLog log;
  {
    TReader r(nullptr);
    log.Bind(r);
    r.RegisterWord("xy", 1, &d1);
    r.RegisterKeyword("kw", 2, &d2);
    r.RegisterWord("z", 0, nullptr);
  }
  // xy and kw have data; z and the single characters x and y have none, so two calls are expected.
  EXPECT_EQ(log.calls.size(), 2u);
}

TEST(ReaderTest, OwnerDestroysTheReader) {
  int d = 0;
  DisposeLog log;
  auto* owner = new TComponent(nullptr);
  auto* r = new TReader(owner);
  log.Bind(*r);
  r->RegisterWord("q", 1, &d);
  EXPECT_EQ(owner->ComponentCount(), 1);
  // The owner deletes the reader with it, so r must not be used or deleted afterwards; the log is
  // outside and still readable.
  delete owner;
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0].second, &d);
}

TEST(ReaderTest, ThrowingDisposeHandlerStillReleasesTheRecord) {
  // Run under a leak checker: the released record must not leak when the handler throws.
  int d = 0;
  TReader r(nullptr);
  r.RegisterWord("k", 1, &d);
  r.OnDisposeProperties = [](TObject*, int32_t, void*) { throw std::runtime_error("dispose"); };
  // The entry leaves the dictionary even though the handler throws, so the failed call does not
  // leave k half removed.
  EXPECT_THROW(r.DeleteSymbol("k"), std::runtime_error);
  EXPECT_FALSE(r.IsSymbol("k"));
  r.RegisterWord("m", 1, &d);
  EXPECT_THROW(r.RegisterWord("m", 2, nullptr), std::runtime_error);
  EXPECT_TRUE(r.IsSymbol("m"));  // the new entry is in place
  // Destroying the reader reports data too, and an exception leaving a destructor normally ends
  // the program, so the throwing handler is taken off first.
  r.OnDisposeProperties = nullptr;
}

}  // namespace
