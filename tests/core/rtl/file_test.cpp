/*
 * Exercises the handle-based file functions on real files in a fresh temporary folder, then the
 * functions that split file names, which work on strings alone. Contents are checked through
 * Slurp, which uses standard streams, so a fault in FileRead cannot hide one in FileWrite.
 * Failures are expected as return values: kInvalidHandle, -1 or false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "file_names.h"
#include "file_services.h"

namespace {

class FileServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the array must be writable.
    char pattern[] = "/tmp/corvane-rtl-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir_;
};

TEST_F(FileServicesTest, BufferedWriteAndReadAreOneStream) {
  std::string big(200000, 'x');
  // Since 7 is odd, the values run through all 256 bytes before repeating: 0, 7, 14 and so on.
  // Zero bytes and line breaks are thus included, and a shifted or lost block shows up in the
  // comparison.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  int32_t h = FileCreate(Path("f"));
  ASSERT_GT(h, 0);
  EXPECT_EQ(FileWrite(h, "ab", 2), 2);
  // This block exceeds the buffer, while the writes of 2 bytes around it fit. The order "ab",
  // block, "cd" holds only if buffered bytes go out before the large block.
  EXPECT_EQ(FileWrite(h, big.data(), static_cast<int32_t>(big.size())),
            static_cast<int32_t>(big.size()));
  EXPECT_EQ(FileWrite(h, "cd", 2), 2);
  EXPECT_TRUE(FileClose(h));
  EXPECT_EQ(Slurp(Path("f")), "ab" + big + "cd");

  h = FileOpen(Path("f"));
  ASSERT_GT(h, 0);
  EXPECT_EQ(FileRemaining(h), static_cast<int64_t>(big.size() + 4));
  char two[2];
  EXPECT_EQ(FileRead(h, two, 2), 2);
  // Counts from the caller's position, not from how far a buffer has read ahead: 200004 - 2 =
  // 200002.
  EXPECT_EQ(FileRemaining(h), static_cast<int64_t>(big.size() + 2));
  std::string back(big.size(), '\0');
  EXPECT_EQ(FileRead(h, back.data(), static_cast<int32_t>(back.size())),
            static_cast<int32_t>(back.size()));
  EXPECT_EQ(back, big);
  char rest[10];
  // Ten bytes are asked for and two are left, so a short count is no error. The next read returns
  // 0 for the end of the file, distinct from -1 for a failure.
  EXPECT_EQ(FileRead(h, rest, 10), 2);
  EXPECT_EQ(FileRead(h, rest, 10), 0);
  EXPECT_EQ(FileRemaining(h), 0);
  EXPECT_TRUE(FileClose(h));
}

TEST_F(FileServicesTest, FailuresAreResults) {
  EXPECT_EQ(FileOpen(Path("missing")), kInvalidHandle);
  EXPECT_EQ(FileOpen(dir_), kInvalidHandle);  // a directory is no file
  EXPECT_EQ(FileCreate(Path("no/such/dir")), kInvalidHandle);
  char c;
  // No open file has this handle, so each call must report failure.
  EXPECT_EQ(FileRead(12345, &c, 1), -1);
  EXPECT_EQ(FileWrite(12345, &c, 1), -1);
  EXPECT_FALSE(FileClose(12345));
  int32_t h = FileCreate(Path("w"));
  EXPECT_EQ(FileRead(h, &c, 1), -1);  // opened for writing
  EXPECT_TRUE(FileClose(h));
  EXPECT_FALSE(FileClose(h));  // closed already
  EXPECT_FALSE(DeleteFile(Path("missing")));
  EXPECT_FALSE(RenameFile(Path("missing"), Path("other")));
}

TEST_F(FileServicesTest, FullDiskFailsTheWriteAndTheClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  int32_t h = FileCreate("/dev/full");
  ASSERT_GT(h, 0);
  std::string block(1 << 17, 'z');  // larger than the buffer: written at once
  EXPECT_EQ(FileWrite(h, block.data(), static_cast<int32_t>(block.size())), -1);
  // One byte would fit the buffer, yet it fails: the error of the earlier write stays with the
  // handle, and FileClose reports it as well.
  EXPECT_EQ(FileWrite(h, "a", 1), -1);
  EXPECT_FALSE(FileClose(h));
  h = FileCreate("/dev/full");
  // Success here means only that the byte was accepted. A caller learns of the full disk from
  // FileClose, so that result must be checked.
  EXPECT_EQ(FileWrite(h, "a", 1), 1);  // buffered
  EXPECT_FALSE(FileClose(h));          // the flush fails
}

TEST_F(FileServicesTest, RenameAndExistence) {
  std::string from = Path("from");
  std::string to = Path("to");
  { std::ofstream(from) << "new"; }
  { std::ofstream(to) << "old"; }
  EXPECT_TRUE(RenameFile(from, to));  // replaces the file of that name
  EXPECT_EQ(Slurp(to), "new");
  EXPECT_TRUE(FileExists(to));
  EXPECT_FALSE(FileExists(from));
  EXPECT_TRUE(DirectoryExists(dir_));
  EXPECT_FALSE(FileExists(dir_));
}

TEST(FileNamesTest, Parts) {
  // Path and file together give back the name, as the path keeps its last separator. Both slashes
  // count as separators, and the extension runs from the last dot of the file part, so
  // "dir.d/name" has none.
  struct Row {
    std::string name, path, file, ext;
  } rows[] = {
      {"/home/u/site.cvw", "/home/u/", "site.cvw", ".cvw"},
      {"C:\\Work\\site.old.cvw", "C:\\Work\\", "site.old.cvw", ".cvw"},
      {"mixed\\dir/name", "mixed\\dir/", "name", ""},
      {"dir.d/name", "dir.d/", "name", ""},
      {"plain", "", "plain", ""},
      {"", "", "", ""},
      {"/trailing/", "/trailing/", "", ""},
      {"a.", "", "a.", "."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ExtractFilePath(row.name), row.path) << row.name;
    EXPECT_EQ(ExtractFileName(row.name), row.file) << row.name;
    EXPECT_EQ(ExtractFileExt(row.name), row.ext) << row.name;
  }
  // The dot in the folder name is not taken for an extension, so the new one is appended.
  EXPECT_EQ(ChangeFileExt("dir.d/site", ".cvw"), "dir.d/site.cvw");
  EXPECT_EQ(ChangeFileExt("site.txt", ".cvw"), "site.cvw");
  EXPECT_EQ(ChangeFileExt("site.txt", ""), "site");
}

}  // namespace
