/*
 * Checks how a typed name becomes a project file name, and which keys a save takes from a store.
 * The first name test looks only at the characters, while the second also depends on what exists
 * in a temporary folder. The range test fills a store, sets the save range and walks it with First
 * and Next.
 */
#include "project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dlist.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

// Only a dot after the last slash or backslash counts as an extension, so D:\p.x\plan still gains
// .cvw while a. stays as it is.
TEST(WithProjectExtensionTest, Table) {
  struct {
    const char* name;
    const char* saved;
  } cases[] = {
      {"plan", "plan.cvw"},
      {"plan.cvw", "plan.cvw"},
      {"notes.txt", "notes.txt"},
      {"my.plan", "my.plan"},
      {"a.", "a."},
      {"/home/u/my.dir/plan", "/home/u/my.dir/plan.cvw"},
      {"D:\\p.x\\plan", "D:\\p.x\\plan.cvw"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithProjectExtension(c.name), c.saved) << c.name;
}

// A name without an extension opens the file of that name when there is one, else the name
// with the project extension; a folder is no file.
TEST(ProjectFileToOpenTest, PrefersAnExistingFile) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("project_file_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder");
  std::ofstream(dir / "atlas") << "x";
  const std::string at = dir.string() + "/";
  EXPECT_EQ(ProjectFileToOpen(at + "atlas"), at + "atlas");
  EXPECT_EQ(ProjectFileToOpen(at + "gone"), at + "gone.cvw");
  EXPECT_EQ(ProjectFileToOpen(at + "gone.txt"), at + "gone.txt");
  EXPECT_EQ(ProjectFileToOpen(at + "folder"), at + "folder.cvw");
  std::filesystem::remove_all(dir);
}

TEST(SetSaveRangeTest, TakesEveryKeyOfUpToTwoSeparators) {
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  for (const char* key : {"DE1", "Var~A", "Var~A~B", "Page~M2~P", "Page~M2~P~X", "Var~A~B~C~D"})
    AddTextEntry(store, key);
  // A narrower range is set first, so the result shows that SetSaveRange replaces it: DE1 lies
  // outside Var~ yet is listed.
  store.SetRange("Var~", 0, 0);
  SetSaveRange(store);
  std::vector<std::string> keys;
  for (bool more = store.First(); more; more = store.Next()) {
    std::string key;
    store.GetKey(key);
    keys.push_back(key);
  }
  // Keys come back in sorted order, and Page~M2~P~X with its three separators is left out.
  EXPECT_EQ(keys, (std::vector<std::string>{"DE1", "Page~M2~P", "Var~A", "Var~A~B"}));
}

}  // namespace
