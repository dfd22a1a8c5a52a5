#include "project_file_check.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class ProjectFileCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("project_file_check_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "p.cvw").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::filesystem::path dir_;
  std::string path_;
};

// Format 1; "DE1" = ""; "Var~A" = "hi"; a record of Structure 7 without text; "Var~B" = "".
const std::string kWhole = "\x01\x00\x00\x00"s
                           "\x03\x00\x00\x00" "DE1" "\x01\x00\x00\x00" "\x00\x00\x00\x00"s
                           "\x05\x00\x00\x00" "Var~A" "\x01\x00\x00\x00"
                           "\x02\x00\x00\x00" "hi"s
                           "\x05\x00\x00\x00" "Var~Z" "\x07\x00\x00\x00"s
                           "\x05\x00\x00\x00" "Var~B" "\x01\x00\x00\x00" "\x00\x00\x00\x00"s;

TEST_F(ProjectFileCheckTest, WholeFileAndEveryCutOfIt) {
  Write(kWhole);
  EXPECT_FALSE(ProjectFileCutShort(path_, kProjectFormat));
  // Record boundaries: after the format number and after each of the four records.
  const size_t boundaries[] = {4, 19, 38, 51, kWhole.size()};
  for (size_t size = 4; size < kWhole.size(); ++size) {
    Write(kWhole.substr(0, size));
    const bool boundary = std::find(std::begin(boundaries), std::end(boundaries), size) !=
                          std::end(boundaries);
    EXPECT_EQ(ProjectFileCutShort(path_, kProjectFormat), !boundary) << "size " << size;
  }
}

TEST_F(ProjectFileCheckTest, FilesTheLoadReadsNothingFromAreNotCutShort) {
  EXPECT_FALSE(ProjectFileCutShort((dir_ / "missing.cvw").string(), kProjectFormat));
  EXPECT_FALSE(ProjectFileCutShort(dir_.string(), kProjectFormat));  // a directory
  Write("\x01\x00"s);                                                 // no whole format number
  EXPECT_FALSE(ProjectFileCutShort(path_, kProjectFormat));
  Write("\x02\x00\x00\x00\x05\x00"s);                                 // a newer format
  EXPECT_FALSE(ProjectFileCutShort(path_, kProjectFormat));
}

TEST_F(ProjectFileCheckTest, LengthsOfZeroOrLessReadNoBytes) {
  // An empty key (length 0, then -1) with its Structure and text, as the load reads them.
  Write("\x01\x00\x00\x00"s "\x00\x00\x00\x00" "\x01\x00\x00\x00" "\xff\xff\xff\xff"s
        "\xff\xff\xff\xff" "\x02\x00\x00\x00"s);
  EXPECT_FALSE(ProjectFileCutShort(path_, kProjectFormat));
  // A huge length runs past the end without being read.
  Write("\x01\x00\x00\x00"s "\x03\x00\x00\x00" "DE1" "\x01\x00\x00\x00" "\xff\xff\xff\x7f"s);
  EXPECT_TRUE(ProjectFileCutShort(path_, kProjectFormat));
}

TEST_F(ProjectFileCheckTest, AgreesWithWhatTheStoreKeeps) {
  // A saved project is whole; the same bytes without their last byte lose the last record.
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  AddTextEntry(store, "Var~A", "hello");
  AddTextEntry(store, "Var~B", "world");
  store.SetRange("", 0, 2);
  store.SaveToFile(path_, kProjectFormat);
  EXPECT_FALSE(ProjectFileCutShort(path_, kProjectFormat));
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) - 1);
  EXPECT_TRUE(ProjectFileCutShort(path_, kProjectFormat));
  TDList loaded(nullptr);
  loaded.Separator = kProjectSeparator;
  BindTextCellEvents(loaded);
  loaded.LoadFromFile(path_, kProjectFormat);
  EXPECT_NE(FindTextCell(loaded, "Var~A"), nullptr);
  EXPECT_EQ(FindTextCell(loaded, "Var~B"), nullptr);
}

}  // namespace
