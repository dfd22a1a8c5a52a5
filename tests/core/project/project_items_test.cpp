/*
 * Checks the functions that look up, add and remove variables and pages in a project store, where
 * a variable is one entry and a page is three entries under different prefixes. Each test starts
 * with an empty store from the fixture, which sets the separator and binds the text cell events
 * before entries are added. The tests change the store through the functions and then read it
 * directly by key, so that a wrong prefix or a leftover entry shows.
 */
#include "project_items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "dlist.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

class ProjectItemsTest : public ::testing::Test {
 protected:
  ProjectItemsTest() : store_(nullptr) {
    store_.Separator = kProjectSeparator;
    BindTextCellEvents(store_);
  }

  // True for an entry of whatever Structure, even one without a cell, which Text would report as
  // <no cell>.
  bool Has(std::string_view prefix, std::string_view name) const {
    int32_t structure = 0;
    void* properties = nullptr;
    return store_.Find(ProjectKey(prefix, name), structure, properties);
  }

  // The marker keeps a missing cell apart from a cell with an empty text, which new variables and
  // pages have.
  std::string Text(std::string_view prefix, std::string_view name) const {
    const TextCell* cell = FindTextCell(store_, ProjectKey(prefix, name));
    return cell != nullptr ? *cell : "<no cell>";
  }

  TDList store_;
};

// Names are compared as stored; an entry without a cell still counts; a page is found by its
// Builder entry alone, as the page lists show it.
TEST_F(ProjectItemsTest, ExistsAsksTheStore) {
  AddTextEntry(store_, ProjectKey(kVarPrefix, "TITLE"), CellText("t"));
  store_.Add(ProjectKey(kVarPrefix, "FOREIGN"), 2, nullptr);
  // Its key goes one level deeper, Var~DEEP~KEY, so asking for DEEP must not find it.
  AddTextEntry(store_, ProjectKey(kVarPrefix, "DEEP~KEY"));
  AddTextEntry(store_, ProjectKey(kBuilderPrefix, "MY PAGE"), CellText("b"));
  AddTextEntry(store_, ProjectKey(kEditorPrefix, "EDITOR ONLY"));
  AddTextEntry(store_, ProjectKey(kFileNamePrefix, "NAME ONLY"));
  struct {
    const char* name;
    bool variable;
    bool page;
  } cases[] = {
      {"TITLE", true, false},      {"title", false, false},  {"TITL", false, false},
      {"TITLES", false, false},    {"FOREIGN", true, false}, {"DEEP", false, false},
      {"MY PAGE", false, true},    {"MY", false, false},     {"EDITOR ONLY", false, false},
      {"NAME ONLY", false, false}, {"DE1", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VariableExists(store_, c.name), c.variable) << c.name;
    EXPECT_EQ(PageExists(store_, c.name), c.page) << c.name;
  }
}

TEST_F(ProjectItemsTest, AddAndRemoveAVariable) {
  AddVariable(store_, "A");
  EXPECT_TRUE(VariableExists(store_, "A"));
  EXPECT_EQ(Text(kVarPrefix, "A"), "");
  AddTextEntry(store_, ProjectKey(kVarPrefix, "A"), CellText("old"));
  AddVariable(store_, "A");  // replaces the entry with an empty one
  EXPECT_EQ(Text(kVarPrefix, "A"), "");
  // AB begins with the name being removed, so a removal by prefix would take it too.
  AddTextEntry(store_, ProjectKey(kVarPrefix, "AB"), CellText("ab"));
  AddPage(store_, "A");

  RemoveVariable(store_, "A");
  EXPECT_FALSE(VariableExists(store_, "A"));
  EXPECT_EQ(Text(kVarPrefix, "AB"), "ab");
  EXPECT_TRUE(PageExists(store_, "A"));
  RemoveVariable(store_, "MISSING");
  EXPECT_EQ(Text(kVarPrefix, "AB"), "ab");
}

TEST_F(ProjectItemsTest, APageIsItsThreeEntries) {
  AddPage(store_, "MY PAGE");
  for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
    EXPECT_EQ(Text(prefix, "MY PAGE"), "") << prefix;
  EXPECT_TRUE(PageExists(store_, "MY PAGE"));
  EXPECT_FALSE(VariableExists(store_, "MY PAGE"));
  // A variable of the same name and a second page are added to show that RemovePage touches only
  // the three keys of its page.
  AddVariable(store_, "MY PAGE");
  AddPage(store_, "OTHER");

  RemovePage(store_, "MY PAGE");
  for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix}) {
    EXPECT_FALSE(Has(prefix, "MY PAGE")) << prefix;
    EXPECT_TRUE(Has(prefix, "OTHER")) << prefix;
  }
  EXPECT_TRUE(VariableExists(store_, "MY PAGE"));

  // A page that lacks some of its entries (a file written elsewhere) loses those it has.
  AddTextEntry(store_, ProjectKey(kEditorPrefix, "PART"), CellText("e"));
  RemovePage(store_, "PART");
  EXPECT_FALSE(Has(kEditorPrefix, "PART"));
  EXPECT_TRUE(PageExists(store_, "OTHER"));
}

}  // namespace
