/*
 * Checks how a page's text becomes the bytes of an exported file and where that file is put.
 * ExportLines cuts the text, JoinExportLines puts CR LF after each line and WriteExportBytes
 * stores the result; the first tests compare in memory, while the fixture writes to a temporary
 * directory and reads back. The last test derives output paths from entries of a TDList.
 */
#include "export_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "dlist.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

using namespace std::string_literals;

// The bytes Export All writes for a page's text: its lines, each followed by CR LF.
TEST(ExportBytesTest, Table) {
  struct {
    // Both fields are std::string so that the rows with the s suffix keep their NUL bytes; a const
    // char* would end at the first one and hide what follows it.
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\r\n", "a\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb", "a\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},
      {"a\r\r\nb", "a\r\n\r\nb\r\n"},
      {"\r\n", "\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"\r", "\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {"ab\0cd"s, "ab\r\n"},
      {"\0abc"s, ""},
      {"ab\n\0cd\n"s, "ab\r\n"},
      {"t\tx \xC3\xA9\xFF", "t\tx \xC3\xA9\xFF\r\n"},
  };
  // Only CR directly before LF counts as one break: "a\n\rb" has two breaks and so an empty line
  // between a and b.
  for (const auto& c : cases) EXPECT_EQ(JoinExportLines(ExportLines(c.text)), c.bytes) << c.text;
}

TEST(ExportLinesTest, CutsAtEveryBreakAndStopsAtNul) {
  EXPECT_TRUE(ExportLines("").empty());
  // CR LF ends "a", the next LF ends an empty line, CR ends "b", and the NUL ends the text, so "d"
  // is dropped.
  EXPECT_EQ(ExportLines("a\r\n\nb\rc\0d"s), (std::vector<std::string>{"a", "", "b", "c"}));
  EXPECT_EQ(ExportLines("\r\n"), (std::vector<std::string>{""}));
}

class WriteExportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that overlap in time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("export_lines_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string Read(const std::filesystem::path& path) {
    // Binary mode, so that no line-end translation can hide a wrong CR LF.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The way Export All writes a page: its lines, each followed by CR LF.
  static bool WriteExportFile(const std::string& path, std::string_view text) {
    return WriteExportBytes(path, JoinExportLines(ExportLines(text)));
  }

  std::filesystem::path dir_;
};

TEST_F(WriteExportFileTest, WritesLinesAndOverwrites) {
  std::string path = (dir_ / "page.htm").string();
  ASSERT_TRUE(WriteExportFile(path, "first\nsecond"));
  EXPECT_EQ(Read(path), "first\r\nsecond\r\n");
  ASSERT_TRUE(WriteExportFile(path, ""));
  // Empty text has no lines, yet the file must remain, with the earlier content gone.
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Read(path), "");
}

TEST_F(WriteExportFileTest, FailsForAPathThatNamesNoFile) {
  // A path ending in a separator, a parent directory that does not exist, and an empty path: each
  // must be reported by the return value.
  EXPECT_FALSE(WriteExportFile(dir_.string() + "/", "x"));
  EXPECT_FALSE(WriteExportFile((dir_ / "missing" / "a.htm").string(), "x"));
  EXPECT_FALSE(WriteExportFile("", "x"));
}

TEST(PageOutputPathTest, JoinsTheStoredFileNameAndDirectory) {
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  AddTextEntry(store, ProjectKey(kFileNamePrefix, "A"), CellText("a.htm"));
  AddTextEntry(store, ProjectKey(kFileNamePrefix, "ALIEN"), CellText("x.htm"));
  EXPECT_EQ(PageOutputPath(store, "A"), "a.htm");  // no "DE1"
  EXPECT_EQ(PageOutputPath(store, "NONE"), "");    // neither entry
  AddTextEntry(store, kDirectoryKey, CellText("/srv/out"));
  EXPECT_EQ(PageOutputPath(store, "A"), "/srv/out/a.htm");
  EXPECT_EQ(PageOutputPath(store, "NONE"), "/srv/out/");
  // Adding the key again with null properties takes its cell away; the path is then built as if
  // the file name were empty.
  store.Add(ProjectKey(kFileNamePrefix, "ALIEN"), 2, nullptr);  // an entry without a cell
  EXPECT_EQ(PageOutputPath(store, "ALIEN"), "/srv/out/");
  store.Add(kDirectoryKey, 2, nullptr);
  EXPECT_EQ(PageOutputPath(store, "A"), "a.htm");
}

}  // namespace
