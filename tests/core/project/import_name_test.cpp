#include "import_name.h"

#include <gtest/gtest.h>

#include "file_path.h"

namespace {

struct ImportCase {
  const char* dir;
  const char* chosen;
  const char* file_name;  // the page's file name
  const char* loaded;     // the file loaded on Yes: MakeFilePath(fileName, dir)
};

// The import table; names compare case-sensitively here, so a directory that differs from the
// chosen file's only in letter case leaves the full name. A shortened name never begins with a
// separator, and an absolute name outside the directory is exported where it lies.
const ImportCase kImportCases[] = {
    {"C:\\out", "C:\\out\\index.htm", "index.htm", "C:\\out/index.htm"},
    {"C:\\out\\", "C:\\out\\index.htm", "index.htm", "C:\\out\\index.htm"},
    {"c:\\OUT", "C:\\out\\sub\\a.htm", "C:\\out\\sub\\a.htm", "C:\\out\\sub\\a.htm"},
    {"C:\\out", "C:\\out\\sub\\a.htm", "sub\\a.htm", "C:\\out/sub\\a.htm"},
    {"C:\\out", "C:\\outside\\a.htm", "C:\\outside\\a.htm", "C:\\outside\\a.htm"},
    {"C:\\out\\pages", "C:\\out\\a.htm", "C:\\out\\a.htm", "C:\\out\\a.htm"},
    {"", "D:\\a.htm", "D:\\a.htm", "D:\\a.htm"},
    {"/home/u/out", "/home/u/out/index.htm", "index.htm", "/home/u/out/index.htm"},
    {"/home/u/out/", "/home/u/out/sub/a.htm", "sub/a.htm", "/home/u/out/sub/a.htm"},
    {"", "/tmp/a.htm", "/tmp/a.htm", "/tmp/a.htm"},
    {"/home/u/out", "/home/u/outside/a.htm", "/home/u/outside/a.htm", "/home/u/outside/a.htm"},
    {"/home/u/out/pages", "/home/u/out/a.htm", "/home/u/out/a.htm", "/home/u/out/a.htm"},
    {"/home/u/out/", "/home/u/out//a.htm", "a.htm", "/home/u/out/a.htm"},
    {"/", "/tmp/a.htm", "tmp/a.htm", "/tmp/a.htm"},
};

TEST(ShortenImportNameTest, Table) {
  for (const ImportCase& c : kImportCases) {
    std::string name = ShortenImportName(c.chosen, c.dir);
    EXPECT_EQ(name, c.file_name) << "Dir \"" << c.dir << "\", chosen \"" << c.chosen << "\"";
    EXPECT_EQ(MakeFilePath(name, c.dir), c.loaded) << c.chosen;
  }
}

TEST(ShortenImportNameTest, KeepsNamesOutsideTheDirectoryWhole) {
  EXPECT_EQ(ShortenImportName("/home/u/outside/a.htm", "/home/u/out"), "/home/u/outside/a.htm");
  EXPECT_EQ(ShortenImportName("/home/u/out/a.htm", "/home/u/Out"), "/home/u/out/a.htm");
  EXPECT_EQ(ShortenImportName("/home/u/out", "/home/u/out"), "/home/u/out");
}

}  // namespace
