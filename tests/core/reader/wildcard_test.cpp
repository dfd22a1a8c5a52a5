// Wildcard matching: keys holding OrWildCard ('~', any run) and AndWildCard ('`', one char).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "token_helpers.h"

namespace {

struct Key {
  std::string word;
  TSymbolKind kind;  // skSymbol: RegisterWord; skKeyword: RegisterKeyword
  int32_t structure;
};

struct Expect {
  std::string text;
  TSymbolKind kind;
  int32_t structure;
};

struct WildCase {
  std::vector<Key> keys;
  std::string text;
  std::vector<Expect> tokens;
};

class WildcardTest : public ProjectReaderTest {
 protected:
  // The base constructor has configured the reader by the time this body runs, so the switch is
  // set on top of the configuration.
  WildcardTest() { reader_.WildCardEnabled = true; }

  // Every key gets the same Properties pointer, so a token shows by Structure which key it matched
  // and by Properties that it matched one.
  void Register(const std::vector<Key>& keys) {
    for (const Key& k : keys) {
      if (k.kind == skKeyword)
        reader_.RegisterKeyword(k.word, k.structure, &data_);
      else
        reader_.RegisterWord(k.word, k.structure, &data_);
    }
  }

  int data_ = 0;
};

std::string Describe(const std::vector<Key>& keys) {
  std::string s;
  for (const Key& k : keys) s += (k.kind == skKeyword ? " keyword " : " symbol ") + k.word;
  return s;
}

TEST_F(WildcardTest, WorkedExamples) {
  const std::vector<Key> star = {{"<~>", skSymbol, 1}};
  const std::vector<Key> one = {{"<`>", skSymbol, 2}};
  const std::vector<Key> both = {{"<<", skSymbol, 3}, {"<~>", skSymbol, 4}};
  const std::vector<Key> done = {{"do~", skKeyword, 5}};
  // A lone "<" does not match this key, while "do" does match "do~" with nothing after it. The
  // table pins down both.
  const std::vector<Key> open = {{"<~", skSymbol, 6}};
  // '~' also stands for an empty run, so "<>" matches "<~>", but '`' needs exactly one character.
  // When no closing ">" is reached, as in "<=", the characters become single symbols with
  // structure 0. With "<<" and "<~>" both registered, "<<>" goes to the longer match. A trailing
  // '~' runs to the end of its character class: "<=;" stops before 'x', and "don" stops before the
  // apostrophe.
  const WildCase cases[] = {
      {star, "<>", {{"<>", skSymbol, 1}}},
      {star, "<=>", {{"<=>", skSymbol, 1}}},
      {star, "<==>", {{"<==>", skSymbol, 1}}},
      {star, "<=", {{"<", skSymbol, 0}, {"=", skSymbol, 0}}},
      {star, "<= >", {{"<", skSymbol, 0}, {"=", skSymbol, 0}, {">", skSymbol, 0}}},
      {one, "<=>", {{"<=>", skSymbol, 2}}},
      {one, "<>", {{"<", skSymbol, 0}, {">", skSymbol, 0}}},
      {one,
       "<==>",
       {{"<", skSymbol, 0}, {"=", skSymbol, 0}, {"=", skSymbol, 0}, {">", skSymbol, 0}}},
      {both, "<<", {{"<<", skSymbol, 3}}},
      {both, "<<>", {{"<<>", skSymbol, 4}}},
      {done, "do", {{"do", skKeyword, 5}}},
      {done, "done", {{"done", skKeyword, 5}}},
      {done, "don", {{"don", skKeyword, 5}}},
      {done, "DONE", {{"DONE", skKeyword, 5}}},
      {done, "d", {{"d", skWord, 0}}},
      {done, "don't", {{"don", skKeyword, 5}, {"'", skSymbol, 0}, {"t", skWord, 0}}},
      {open, "<", {{"<", skSymbol, 0}}},
      {open, "<==", {{"<==", skSymbol, 6}}},
      {open, "<=;x", {{"<=;", skSymbol, 6}, {"x", skWord, 0}}},
  };
  for (const WildCase& c : cases) {
    SCOPED_TRACE("keys" + Describe(c.keys) + ", text \"" + c.text + "\"");
    TReader& r = reader_;
    // Each case needs a dictionary without the keys of the case before: with "<~>" still
    // registered, "<>" under the key "<`>" would match. The switch is set again afterwards, so the
    // case does not depend on what configuring does to it.
    ConfigureProjectReader(r);
    r.WildCardEnabled = true;
    Register(c.keys);
    const std::vector<TPosition> got = ScanPositions(r, c.text);
    // The loop below indexes both lists by the same i, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(got.size(), c.tokens.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, c.tokens[i].text) << i;
      EXPECT_EQ(got[i].Kind, c.tokens[i].kind) << i;
      EXPECT_EQ(got[i].Structure, c.tokens[i].structure) << i;
      // All keys of this table have a nonzero structure, so 0 can stand for a token that matched
      // no key and carries no Properties.
      EXPECT_EQ(got[i].Properties, c.tokens[i].structure ? &data_ : nullptr) << i;
    }
  }
}

TEST_F(WildcardTest, WordThatContinuesNoKeyIsAPlainWord) {
  Register({{"do~", skKeyword, 5}, {"x`z", skKeyword, 6}});
  // "dx" starts like "do~" and fails at the second letter. "xyzw" has "xyz" as its beginning,
  // which matches "x`z", but the word goes on, so it stays one plain word and is not cut after the
  // match.
  EXPECT_EQ(ScanAll(reader_, "ab dx xyzw xyz"), (std::vector<Tok>{{"ab", skWord, 2, ""},
                                                                  {"dx", skWord, 5, " "},
                                                                  {"xyzw", skWord, 10, " "},
                                                                  {"xyz", skKeyword, 14, " "}}));
}

TEST_F(WildcardTest, WildcardsTakeNoDelimiterAndNoCharacterOfTheOtherClass) {
  Register({{"a~b", skKeyword, 1}, {"<`>", skSymbol, 2}});
  // Only "axxb" and "<+>" match. In "a b" the blank stops the run, in "a+b" the '+' is a symbol
  // inside a word key, and in "<a>" the 'a' is a word character inside a symbol key, so these
  // three fall apart.
  EXPECT_EQ(Texts(ScanAll(reader_, "axxb a b a+b <a> <+>")),
            (std::vector<std::string>{"axxb", "a", "b", "a", "+", "b", "<", "a", ">", "<+>"}));
}

TEST_F(WildcardTest, WildcardCharactersInTheTextFollowTheKeyLiterally) {
  Register({{"a~", skKeyword, 1}, {"x`y", skKeyword, 2}});
  // In a text both characters are ordinary word characters that a wildcard may take: in "x~y" the
  // '~' is the one character that "x`y" asks for between its letters.
  for (const char* text : {"a~", "a`", "x`y", "x~y"}) {
    const std::vector<TPosition> got = ScanPositions(reader_, text);
    ASSERT_EQ(got.size(), 1u) << text;
    EXPECT_EQ(got[0].Kind, skKeyword) << text;
  }
}

TEST_F(WildcardTest, FailedStepWithoutAStarOnThePathIsAPlainFailure) {
  // In "acz" the branch of the character 'c' passes the star of "ac~d" and fails; the branch
  // of the one-character wildcard of "a`b" then fails at 'z' with a star stepped in that
  // returned branch but none on its own path, which must count as a failure without a star.
  Register({{"a`b", skKeyword, 1}, {"ac~d", skKeyword, 2}});
  // "acb" shows that the search returns from the branch of "ac~d" to match "a`b" with 'c' as the
  // one character. In "acxd" and "aczzd" the run takes "x" and "zz", while "acdz" goes on after
  // the 'd' and so matches nothing.
  const struct {
    const char* text;
    TSymbolKind kind;
    int32_t structure;
  } cases[] = {
      {"acz", skWord, 0},      {"acb", skKeyword, 1}, {"acxd", skKeyword, 2},
      {"aczzd", skKeyword, 2}, {"acdz", skWord, 0},
  };
  for (const auto& c : cases) {
    const std::vector<TPosition> got = ScanPositions(reader_, c.text);
    ASSERT_EQ(got.size(), 1u) << c.text;
    EXPECT_EQ(got[0].Text, c.text);
    EXPECT_EQ(got[0].Kind, c.kind) << c.text;
    EXPECT_EQ(got[0].Structure, c.structure) << c.text;
  }
}

TEST_F(WildcardTest, KeyContinuingThroughADelimiterEndsAtTheDelimiter) {
  Register({{"a b", skKeyword, 1}});
  EXPECT_EQ(Texts(ScanAll(reader_, "a b")), (std::vector<std::string>{"a", "b"}));
  // The key stays registered, so this shows that the switch alone decides how a scan treats the
  // blank: the plain walk takes it as part of the key.
  reader_.WildCardEnabled = false;
  EXPECT_EQ(Texts(ScanAll(reader_, "a b")), (std::vector<std::string>{"a b"}));
}

// With no wildcard character in any key (and no key holding a delimiter), the search finds
// exactly the plain scan's tokens.
TEST_F(WildcardTest, WithoutWildcardKeysTokensEqualThePlainScan) {
  // The fixed seed repeats the same keys and texts on each run, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  // Keys are drawn without blanks and without '~' and '`', which the comparison requires. Texts
  // may contain them, together with characters that no key uses.
  const std::string key_chars = "ab<>=-+.";
  const std::string text_chars = "ab<>=-+. 1\n~`c";
  auto random_string = [&](const std::string& alphabet, int max_len) {
    // The length is drawn from 1 to max_len and the blanks are only placeholders, overwritten
    // below. The alphabet must not be empty, or size() - 1 would wrap around.
    std::string s(std::uniform_int_distribution<int>(1, max_len)(rng), ' ');
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
  };
  for (int round = 0; round < 300; ++round) {
    ConfigureProjectReader(reader_);
    std::vector<std::string> keys;
    for (int k = 0; k < 6; ++k) {
      keys.push_back(random_string(key_chars, 4));
      // Symbols and keywords alternate, and k as the structure tells the keys apart, so the check
      // further down also notices when the two scans choose different keys for the same token.
      if (k % 2)
        reader_.RegisterWord(keys.back(), k, nullptr);
      else
        reader_.RegisterKeyword(keys.back(), k, nullptr);
    }
    for (int t = 0; t < 5; ++t) {
      const std::string text = random_string(text_chars, 24);
      // Both scans use the same reader and dictionary and differ only in this switch.
      reader_.WildCardEnabled = false;
      const std::vector<TPosition> plain = ScanPositions(reader_, text);
      reader_.WildCardEnabled = true;
      const std::vector<TPosition> wild = ScanPositions(reader_, text);
      ASSERT_EQ(wild.size(), plain.size()) << "text \"" << text << "\"";
      for (size_t i = 0; i < wild.size(); ++i) {
        EXPECT_EQ(ToTok(wild[i]), ToTok(plain[i])) << "text \"" << text << "\" token " << i;
        EXPECT_EQ(wild[i].Structure, plain[i].Structure);
      }
    }
  }
}

}  // namespace
