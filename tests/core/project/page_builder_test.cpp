#include "page_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "dlist.h"
#include "project_keys.h"
#include "project_reader.h"
#include "reader.h"
#include "text_cell.h"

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
    AddVariable("P", "%NAME%");
  }

  void AddVariable(const std::string& name, const std::string& text) {
    AddTextEntry(store_, ProjectKey(kVarPrefix, name), text);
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
  for (const auto& c : cases) EXPECT_EQ(Build(c.builder), c.editor) << c.builder;
}

TEST_F(PageBuilderTest, NamesFoldAsTheStoreDoes) {
  AddVariable("A_1", "u");
  AddVariable("\xC3\x89T\xC3\x89", "summer");  // ÉTÉ
  EXPECT_EQ(Build("%a_1%|%été%|%ÉtÉ%"), "u|summer|summer");
}

TEST_F(PageBuilderTest, VariableWithoutTextCellStaysAReference) {
  store_.Add(ProjectKey(kVarPrefix, "X"), 2, nullptr);
  EXPECT_EQ(Build("<%x%>"), "<%x%>");
  std::string text = "untouched";
  EXPECT_FALSE(LookupVariable(store_, "x", text));
  EXPECT_EQ(text, "untouched");
}

TEST_F(PageBuilderTest, LookupVariable) {
  std::string text = "before";
  EXPECT_TRUE(LookupVariable(store_, "name", text));
  EXPECT_EQ(text, "World");
  EXPECT_FALSE(LookupVariable(store_, "OFF", text));
  EXPECT_EQ(text, "World");
  EXPECT_FALSE(LookupVariable(store_, "", text));
}

// A Build-All-like walk: the filter builds every page of the "Page~M2~" range.
TEST_F(PageBuilderTest, BuildPageEntryFillsTheEditorEntry) {
  auto addPage = [&](const std::string& page, const std::string& builder) {
    AddTextEntry(store_, ProjectKey(kBuilderPrefix, page), builder);
    AddTextEntry(store_, ProjectKey(kEditorPrefix, page), "hand edit");
    AddTextEntry(store_, ProjectKey(kFileNamePrefix, page), page + ".htm");
  };
  addPage("ONE", "1 %name%");
  addPage("MY PAGE", "%b%%b%");
  AddTextEntry(store_, ProjectKey(kBuilderPrefix, "LONE"), "%name%");  // no Editor entry
  store_.Add(ProjectKey(kBuilderPrefix, "ALIEN"), 2, nullptr);        // no text cell
  AddTextEntry(store_, ProjectKey(kEditorPrefix, "ALIEN"), "kept");

  int built = 0;
  store_.SetRange(kBuilderPrefix, 0, 0);
  store_.OnFilter = [&](TObject*, const std::string& Str, int32_t Structure, void* Properties,
                        bool&) {
    ++built;
    BuildPageEntry(reader_, store_, Str, Structure, Properties);
  };
  store_.ForEach();
  EXPECT_EQ(built, 4);

  auto text = [&](std::string_view prefix, const std::string& page) {
    TTextCell* cell = FindTextCell(store_, ProjectKey(prefix, page));
    return cell != nullptr ? *cell : "<missing>";
  };
  EXPECT_EQ(text(kEditorPrefix, "ONE"), "1 World");
  EXPECT_EQ(text(kEditorPrefix, "MY PAGE"), "xx");
  EXPECT_EQ(text(kEditorPrefix, "LONE"), "<missing>");
  EXPECT_EQ(text(kEditorPrefix, "ALIEN"), "kept");
  EXPECT_EQ(text(kBuilderPrefix, "ONE"), "1 %name%");
  EXPECT_EQ(text(kFileNamePrefix, "ONE"), "ONE.htm");
}

}  // namespace
