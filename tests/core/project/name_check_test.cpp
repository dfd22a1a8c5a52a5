/*
 * Checks which names are accepted for variables and for pages. The verdict comes from a TReader
 * set up as for projects, so the last test changes that reader and expects the verdicts to change
 * with it.
 */
#include "name_check.h"

#include <gtest/gtest.h>

#include <string>

#include "project_reader.h"
#include "reader.h"

namespace {

using namespace std::string_literals;

class NameCheckTest : public ::testing::Test {
 protected:
  // Each test gets its own reader, so the changes made in one test do not reach the others.
  NameCheckTest() : reader_(nullptr) { ConfigureProjectReader(reader_); }
  TReader reader_;
};

TEST_F(NameCheckTest, Table) {
  struct {
    // A std::string keeps the NUL in "a\0b"s. The "\x1F" row is split in two because b is a hex
    // digit and would otherwise join the escape.
    std::string name;
    bool variable;  // valid as a variable name
    // Pages differ from variables only in allowing spaces, even in front of a digit or with
    // nothing else.
    bool page;      // valid as a page name
  } cases[] = {
      {"", false, false},
      {"9lives", false, false},
      {"0", false, false},
      {"lives9", true, true},
      {"_x", true, true},
      {"TITLE", true, true},
      {"a`b", true, true},
      {"\xC3\xA9t\xC3\xA9", true, true},  // été
      {"\x7F", true, true},
      {"a~b", false, false},
      {"~", false, false},
      {"a-b", false, false},
      {"a.b", false, false},
      {"a&b", false, false},
      {"a%b", false, false},
      {"a\tb", false, false},
      {"a\nb", false, false},
      {"a\rb", false, false},
      {"a\0b"s, false, false},
      {"a\x1F"
       "b",
       false, false},
      {"my var", false, true},
      {"my page", false, true},
      {"   ", false, true},
      {" 9", false, true},
      {"my-page", false, false},
      {"a/b", false, false},
      {"a\\b", false, false},
      {"a\"b", false, false},
      {"a b~", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidName(reader_, c.name, NameKind::kVariable), c.variable) << c.name;
    EXPECT_EQ(IsValidName(reader_, c.name, NameKind::kPage), c.page) << c.name;
  }
}

TEST_F(NameCheckTest, EverySignIsRefused) {
  // The letter in front is valid by itself, so a refusal can only come from the sign.
  for (char sign : std::string("!@#$%^&*()+|-=\\[]{};':\",./<>?"))
    EXPECT_FALSE(IsValidName(reader_, std::string("a") + sign, NameKind::kPage)) << sign;
}

// The reader's configuration decides what a name may hold.
TEST_F(NameCheckTest, FollowsTheReader) {
  reader_.RemoveDelimiter('\t');
  reader_.DeleteSymbol("-");
  EXPECT_TRUE(IsValidName(reader_, "a\tb", NameKind::kVariable));
  EXPECT_TRUE(IsValidName(reader_, "a-b", NameKind::kVariable));
  // Once "q" is a registered word, a name that merely contains it is refused, although all its
  // characters are letters.
  reader_.RegisterWord("q", 0, nullptr);
  EXPECT_FALSE(IsValidName(reader_, "aqb", NameKind::kVariable));
}

}  // namespace
