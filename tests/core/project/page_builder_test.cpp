/*
 * Checks how %name% references in a page's builder text are replaced by the variables' texts. The
 * fixture pairs a project reader, which decides what a name is, with a store that holds the
 * variables. Fixed tables cover single cases, a filtered walk over the store builds whole pages,
 * and a plain reference build is compared with the real one on random texts, both with a fresh
 * index and with a shared one.
 */
#include "page_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dlist.h"
#include "project_keys.h"
#include "project_reader.h"
#include "reader.h"
#include "scroller.h"
#include "text_cell.h"
#include "variable_index.h"

namespace {

// The project reader and a project store holding the variables NAME (World), B (x) and
// P (%NAME%).
class PageBuilderTest : public ::testing::Test {
 protected:
  PageBuilderTest() : reader_(nullptr), store_(nullptr) {
    ConfigureProjectReader(reader_);
    store_.Separator = kProjectSeparator;
    BindTextCellEvents(store_);
    AddVariable("NAME", "World");
    AddVariable("B", "x");
    // The text of P is itself a reference, which shows that inserted text is not scanned again:
    // "%P%" gives "%NAME%", not "World".
    AddVariable("P", "%NAME%");
  }

  void AddVariable(const std::string& name, const std::string& text) {
    AddTextEntry(store_, ProjectKey(kVarPrefix, name), CellText(text));
  }

  std::string Build(std::string_view text) { return BuildPageText(reader_, store_, text); }

  TReader reader_;
  TDList store_;
};

TEST_F(PageBuilderTest, WorkedExamples) {
  struct {
    const char* builder;
    const char* editor;
  } cases[] = {
      {"Hello %name%!", "Hello World!"},
      {"%NAME%%Name%", "WorldWorld"},
      {"%name%%", "World%"},
      {"%A%B%", "%Ax"},
      {"50%off%name%", "50%offWorld"},
      {"%P%", "%NAME%"},
      {"100% sure", "100% sure"},
      {"% name%", "% name%"},
      {"%name %", "%name %"},
      {"%na-me%", "%na-me%"},
      {"%%", "%%"},
      {"%name", "%name"},
      {"%12%", "%12%"},
  };
  // A '%' that opens no known reference is copied alone, and the text after it is scanned again.
  // In "%A%B%" there is no A, so "%A" stays and the second '%' opens "%B%", giving "%Ax".
  for (const auto& c : cases) EXPECT_EQ(Build(c.builder), c.editor) << c.builder;
  // With wildcards on, keys without wildcard characters scan as before; the builder then takes
  // the scanner's word for every '%' (no shortcut on names that stop at the next '%').
  reader_.WildCardEnabled = true;
  for (const auto& c : cases) EXPECT_EQ(Build(c.builder), c.editor) << "wildcards: " << c.builder;
}

TEST_F(PageBuilderTest, EdgeCases) {
  struct {
    const char* builder;
    const char* editor;
  } cases[] = {
      {"", ""},
      {"no reference at all", "no reference at all"},
      {"%", "%"},
      {"%%%", "%%%"},
      {"%name%%name%%name%", "WorldWorldWorld"},
      {"%\nname%", "%\nname%"},
      {"%\rname%", "%\rname%"},
      {"%\tname%", "%\tname%"},
      {"%name\n%", "%name\n%"},
      {"%name%\r\n%b%", "World\r\nx"},
      {"%nAmE%.", "World."},
      {"%1e5%", "%1e5%"},
      {"%b%%b%b%", "xxb%"},
      {"%%name%", "%World"},
      {"a%b", "a%b"},
      {"%b.c%", "%b.c%"},
  };
  // In "%%name%" the first '%' has no name behind it and is copied, then the second opens the
  // reference. In "%b%%b%b%" two references give "xx" and the last '%' has nothing to close.
  for (const auto& c : cases) EXPECT_EQ(Build(c.builder), c.editor) << c.builder;
}

TEST_F(PageBuilderTest, NamesFoldAsTheStoreDoes) {
  AddVariable("A_1", "u");
  AddVariable("\xC3\x89T\xC3\x89", "summer");  // ÉTÉ
  // The stored keys are upper case, so each spelling has to fold to them, the accented letters
  // included. The literals match the escaped bytes above only if this source is read as UTF-8.
  EXPECT_EQ(Build("%a_1%|%été%|%ÉtÉ%"), "u|summer|summer");
}

TEST_F(PageBuilderTest, VariableWithoutTextCellStaysAReference) {
  store_.Add(ProjectKey(kVarPrefix, "X"), 2, nullptr);
  EXPECT_EQ(Build("<%x%>"), "<%x%>");
  std::string text = "untouched";
  // The key exists but has no cell, so the lookup fails like that of an unknown name and must
  // leave the output string alone.
  EXPECT_FALSE(LookupVariable(store_, "x", text));
  EXPECT_EQ(text, "untouched");
}

TEST_F(PageBuilderTest, LookupVariable) {
  std::string text = "before";
  EXPECT_TRUE(LookupVariable(store_, "name", text));
  EXPECT_EQ(text, "World");
  EXPECT_FALSE(LookupVariable(store_, "OFF", text));
  // Still the text from the successful lookup above, as a failed one writes nothing.
  EXPECT_EQ(text, "World");
  EXPECT_FALSE(LookupVariable(store_, "", text));
}

// A Build-All-like walk: the filter builds every page of the "Page~M2~" range.
TEST_F(PageBuilderTest, BuildPageEntryFillsTheEditorEntry) {
  auto add_page = [&](const std::string& page, const std::string& builder) {
    AddTextEntry(store_, ProjectKey(kBuilderPrefix, page), CellText(builder));
    // The Editor entry starts with other text, so a build that wrote nothing would be noticed.
    AddTextEntry(store_, ProjectKey(kEditorPrefix, page), CellText("hand edit"));
    AddTextEntry(store_, ProjectKey(kFileNamePrefix, page), CellText(page + ".htm"));
  };
  add_page("ONE", "1 %name%");
  add_page("MY PAGE", "%b%%b%");
  AddTextEntry(store_, ProjectKey(kBuilderPrefix, "LONE"), CellText("%name%"));  // no Editor entry
  store_.Add(ProjectKey(kBuilderPrefix, "ALIEN"), 2, nullptr);                   // no text cell
  AddTextEntry(store_, ProjectKey(kEditorPrefix, "ALIEN"), CellText("kept"));

  int built = 0;
  store_.SetRange(kBuilderPrefix, 0, 0);
  store_.OnFilter = [&](TObject*, const std::string& Str, int32_t Structure, void* Properties,
                        bool&) {
    ++built;
    BuildPageEntry(reader_, store_, Str, Structure, Properties);
  };
  store_.ForEach();
  // LONE and ALIEN are visited too, although building them changes no Editor entry: the first has
  // none to fill, the second has no builder text.
  EXPECT_EQ(built, 4);

  auto text = [&](std::string_view prefix, const std::string& page) {
    TextCell* cell = FindTextCell(store_, ProjectKey(prefix, page));
    // The marker tells an absent cell from one that holds an empty text.
    return cell != nullptr ? *cell : "<missing>";
  };
  EXPECT_EQ(text(kEditorPrefix, "ONE"), "1 World");
  EXPECT_EQ(text(kEditorPrefix, "MY PAGE"), "xx");
  EXPECT_EQ(text(kEditorPrefix, "LONE"), "<missing>");
  EXPECT_EQ(text(kEditorPrefix, "ALIEN"), "kept");
  EXPECT_EQ(text(kBuilderPrefix, "ONE"), "1 %name%");
  EXPECT_EQ(text(kFileNamePrefix, "ONE"), "ONE.htm");
}

// The build step by step: a scanner over each rest of the text and a store lookup per
// reference, with no shortcut and no index.
std::string BuildStepByStep(TReader& reader, const TDList& store, std::string_view text) {
  std::string result;
  TScroller scroller(&reader);
  std::string rest(text);
  // Each pass removes at least one '%' from rest, so the loop ends when none is left.
  for (;;) {
    const size_t percent = rest.find('%');
    if (percent == std::string::npos) return result + rest;
    result += rest.substr(0, percent);
    rest.erase(0, percent + 1);
    scroller.Start(rest, 0);
    const TPosition& name = scroller.FPos[0];
    const TPosition& close = scroller.FPos[1];
    std::string found;
    // Both gaps must be empty: "% name%" fails on the first and "%name %" on the second. "%12%"
    // fails because a number is not a word.
    if (name.Gap.empty() && name.Kind == skWord && close.Text == "%" && close.Gap.empty() &&
        LookupVariable(store, std::string(std::string_view(name.Text)), found)) {
      const size_t length = std::string_view(name.Text).size();
      result += found;
      // Drops the name and its closing '%': from "name%!" five characters go and "!" is left. The
      // variable's text went to result, not to rest, so a '%' inside it is never scanned.
      rest.erase(0, length + 1);
    } else {
      // Only the '%' is put out here. The name stays in rest, so the '%' behind it can still open
      // the next reference.
      result += '%';
    }
  }
}

// Random texts of names in any case (ASCII and not), unknown names, signs, blanks, line ends,
// numbers and stray bytes: the build, with a fresh index and with one index for many builds,
// gives what the steps give.
TEST_F(PageBuilderTest, RandomTextsBuildAsTheStepsDo) {
  AddVariable("A_1", "u");
  AddVariable("\xC3\x89T\xC3\x89", "summer");  // ÉTÉ
  // Its text holds '%' signs, which must come out unchanged even when the page goes on with a name
  // and another '%'.
  AddVariable("LONGER_NAME_OF_A_VARIABLE", "%b%%");
  AddVariable("A_NAME_OF_MORE_THAN_THIRTY_TWO_CHARACTERS", "long");
  // Lookups fold the name to upper case, so neither "%low%" nor "%LOW%" finds this key and both
  // stay references.
  AddTextEntry(store_, ProjectKey(kVarPrefix, "low"), CellText("kept out"));  // not upper case
  store_.Add(ProjectKey(kVarPrefix, "X"), 2, nullptr);                        // no text cell
  // '%' is listed several times so that pieces often meet as references. Lone bytes such as "\xC3"
  // put broken UTF-8 next to names.
  static const char* const kPieces[] = {"%",
                                        "%",
                                        "%",
                                        "%%",
                                        "name",
                                        "NaMe",
                                        "b",
                                        "B",
                                        "p",
                                        "x",
                                        "low",
                                        "LOW",
                                        "a_1",
                                        "A_1",
                                        "\xC3\xA9t\xC3\xA9",
                                        "\xC3\x89T\xC3\x89",
                                        "longer_name_of_a_variable",
                                        "a_name_of_more_than_thirty_two_CHARACTERS",
                                        "\xC3",
                                        "\xE9",
                                        "\xFF",
                                        " ",
                                        "\t",
                                        "\r\n",
                                        "\n",
                                        "-",
                                        ".",
                                        "12",
                                        "1e5",
                                        "q",
                                        "~",
                                        "\xCE\xA9"};
  // The fixed seed gives the same texts on every run, so a failing one can be reproduced.
  std::mt19937 rng(11);
  for (bool wildcards : {false, true}) {
    reader_.WildCardEnabled = wildcards;
    // Made after the last variable is added. The store does not change during the loop, so one
    // index can serve all the builds.
    VariableIndex shared(store_);
    for (int i = 0; i < 3000; ++i) {
      std::string text;
      // Takes 0 to 23 pieces, so the empty text occurs as well; the random count is drawn once,
      // when the loop starts.
      for (int n = static_cast<int>(rng() % 24); n > 0; --n)
        text += kPieces[rng() % std::size(kPieces)];
      const std::string expected = BuildStepByStep(reader_, store_, text);
      ASSERT_EQ(Build(text), expected) << text;
      // The same text again, this time through the shared index instead of the store; a difference
      // from the line above would point to the index's reuse.
      ASSERT_EQ(BuildPageText(reader_, shared, text), expected) << text;
    }
  }
}

}  // namespace
