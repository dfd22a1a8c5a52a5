/*
 * Checks that text entries survive a trip through a project file byte for byte, and who frees
 * their cells. The file tests use a temporary path: a store is given its separator and cell
 * events, filled or loaded, and saved after SetSaveRange, then the raw bytes or the entries of a
 * loaded store are compared. The ownership tests install a dispose handler that counts its calls,
 * to show that a cell belongs to the store once its entry is in place.
 */
#include "text_cell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "dlist.h"
#include "example_project.h"
#include "project_file.h"
#include "project_keys.h"

namespace {

using namespace std::string_literals;

class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("text_cell_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "p.cvw").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Saves Store the way Save does: every key of up to two separator levels, format 1.
  void Save(TDList& store) {
    SetSaveRange(store);
    store.SaveToFile(path_, kProjectFormat);
  }

  std::string ReadFile() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void WriteFile(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary) << bytes;
  }

  static std::string Text(const TDList& store, std::string_view key) {
    TextCell* cell = FindTextCell(store, key);
    return cell != nullptr ? *cell : "<no cell>";
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(ProjectFileTest, SavesAndLoadsTheThirtyEightByteExample) {
  // The 38 bytes are 4 for the format number, 15 for DE1 and 19 for Var~A. A record holds the key
  // length, the key, the Structure, the text length and the text, with 4 bytes for each number: 4
  // + 3 + 4 + 4 + 0 and 4 + 5 + 4 + 4 + 2.
  ASSERT_EQ(kExampleProjectBytes.size(), 38u);
  {
    TDList store(nullptr);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    AddTextEntry(store, ProjectKey(kVarPrefix, "A"), CellText("hi"));
    AddTextEntry(store, kDirectoryKey);
    Save(store);
  }
  EXPECT_EQ(ReadFile(), kExampleProjectBytes);

  TDList loaded(nullptr);
  loaded.Separator = kProjectSeparator;
  BindTextCellEvents(loaded);
  loaded.LoadFromFile(path_, kProjectFormat);
  EXPECT_EQ(Text(loaded, "DE1"), "");
  EXPECT_EQ(Text(loaded, "Var~A"), "hi");
  // Saving what was loaded must give the same bytes, so loading adds and loses nothing.
  Save(loaded);
  EXPECT_EQ(ReadFile(), kExampleProjectBytes);
}

TEST_F(ProjectFileTest, EmptyProjectIsTheFormatNumberAlone) {
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  Save(store);
  // The s suffix keeps the three zero bytes; a plain literal would end at the first.
  EXPECT_EQ(ReadFile(), "\x01\x00\x00\x00"s);
}

TEST_F(ProjectFileTest, TextsKeepEveryByte) {
  // Line ends of both kinds, bytes above 127 and a zero byte in the middle: the text is stored
  // with its length, so none of them ends or changes it.
  const std::string text = "a\r\nb\n\tc\x80\xFF\0d"s;
  {
    TDList store(nullptr);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    AddTextEntry(store, ProjectKey(kEditorPrefix, "P"), CellText(text));
    Save(store);
  }
  TDList loaded(nullptr);
  loaded.Separator = kProjectSeparator;
  BindTextCellEvents(loaded);
  loaded.LoadFromFile(path_, kProjectFormat);
  EXPECT_EQ(Text(loaded, "Page~M3~P"), text);
}

// A file written elsewhere may hold entries of another Structure: they come without a cell,
// every reader passes them over, and they are saved again as they came.
TEST_F(ProjectFileTest, ForeignStructureHasNoCellAndSurvivesASave) {
  const std::string bytes =
      "\x01\x00\x00\x00"
      "\x05\x00\x00\x00"
      "Var~X"
      "\x02\x00\x00\x00"
      "\x05\x00\x00\x00"
      "Var~Y"
      "\x01\x00\x00\x00"
      "\x01\x00\x00\x00"
      "y"s;
  WriteFile(bytes);
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  store.LoadFromFile(path_, kProjectFormat);

  int32_t structure = 0;
  // Starts non-null, so the null check below shows that Find wrote to it.
  void* properties = &structure;
  ASSERT_TRUE(store.Find("Var~X", structure, properties));
  EXPECT_EQ(structure, 2);
  EXPECT_EQ(properties, nullptr);
  EXPECT_EQ(FindTextCell(store, "Var~X"), nullptr);
  EXPECT_EQ(Text(store, "Var~Y"), "y");

  Save(store);
  EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(ProjectFileTest, TextCutShortEndsTheLoadWithoutLeaking) {
  // Var~B claims a text of 0x7F000000 bytes, about 2 billion, while 2 follow. The load ends there
  // without an exception and keeps Var~A. The bytes bb stand in a literal of their own because
  // they would otherwise be read as more digits of the hex escape.
  WriteFile(
      "\x01\x00\x00\x00"
      "\x05\x00\x00\x00"
      "Var~A"
      "\x01\x00\x00\x00"
      "\x01\x00\x00\x00"
      "a"
      "\x05\x00\x00\x00"
      "Var~B"
      "\x01\x00\x00\x00"
      "\x00\x00\x00\x7F"
      "bb"s);
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  store.LoadFromFile(path_, kProjectFormat);
  EXPECT_EQ(Text(store, "Var~A"), "a");
  EXPECT_EQ(Text(store, "Var~B"), "<no cell>");
}

// A Structure 1 entry whose cell is missing (not one the workbench makes) still saves a
// readable record: an empty text.
TEST(SaveTextCellTest, NilCellOfStructureOneWritesEmptyText) {
  auto dir =
      std::filesystem::temp_directory_path() / ("text_cell_nil_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "p.cvw").string();
  {
    TDList store(nullptr);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    store.Add("Var~A", kTextStructure, nullptr);
    AddTextEntry(store, "Var~B", CellText("b"));
    SetSaveRange(store);
    store.SaveToFile(path, kProjectFormat);
  }
  TDList loaded(nullptr);
  loaded.Separator = kProjectSeparator;
  BindTextCellEvents(loaded);
  loaded.LoadFromFile(path, kProjectFormat);
  // The null cell was written as a text of length 0, so loading makes a real, empty cell of it.
  ASSERT_NE(FindTextCell(loaded, "Var~A"), nullptr);
  EXPECT_EQ(*FindTextCell(loaded, "Var~A"), "");
  EXPECT_EQ(*FindTextCell(loaded, "Var~B"), "b");
  std::filesystem::remove_all(dir);
}

// The pointer is taken for a cell only under Structure 1, since under another number it may point
// to something else.
TEST(TextCellOfTest, OnlyStructureOneHasACell) {
  TextCell cell = "x";
  EXPECT_EQ(TextCellOf(kTextStructure, &cell), &cell);
  EXPECT_EQ(TextCellOf(0, &cell), nullptr);
  EXPECT_EQ(TextCellOf(2, &cell), nullptr);
  EXPECT_EQ(TextCellOf(kTextStructure, nullptr), nullptr);
}

TEST(AddTextEntryTest, ReplacingAnEntryDisposesTheOldCell) {
  // Declared before the store, so it still exists if the handler runs while the store is
  // destroyed.
  int disposed = 0;
  TDList store(nullptr);
  store.OnDisposeStructure = [&](TObject*, int32_t Structure, void* Properties) {
    ++disposed;
    DisposeTextCell(Structure, Properties);
  };
  AddTextEntry(store, "DE1", CellText("old"));
  TextCell* fresh = AddTextEntry(store, "DE1", CellText("new"));
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(FindTextCell(store, "DE1"), fresh);
  EXPECT_EQ(*fresh, "new");
}

}  // namespace

namespace {

// A dispose handler that throws while Add replaces an entry: the store keeps the new cell, so
// AddTextEntry must not free it (the store's later dispose would free it twice).
TEST(AddTextEntryTest, ThrowingDisposeLeavesTheNewCellToTheStore) {
  TDList store(nullptr);
  int disposed = 0;
  bool fail = true;
  store.OnDisposeStructure = [&](TObject*, int32_t Structure, void* Properties) {
    ++disposed;
    // The cell is freed before the throw, so the old text does not leak.
    DisposeTextCell(Structure, Properties);
    if (fail) throw std::runtime_error("dispose");
  };
  AddTextEntry(store, "Var~A", CellText("old"));
  EXPECT_THROW(AddTextEntry(store, "Var~A", CellText("new")), std::runtime_error);
  fail = false;
  const TextCell* cell = FindTextCell(store, "Var~A");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(*cell, "new");
  // The store was declared before disposed and fail and is destroyed after them, so it is emptied
  // here while the handler's variables still exist. The second dispose is for the new cell.
  store.Clear();
  EXPECT_EQ(disposed, 2);
}

}  // namespace
