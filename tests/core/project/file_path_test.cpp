/*
 * Checks the string rules for project paths with tables of inputs and expected results: joining a
 * file name to a directory, forming the window caption from a project's file name, and removing an
 * extension. No file is touched.
 */
#include "file_path.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* file_name;
  const char* dir;
  const char* path;
};

// The output-path table, with '/' as the separator this program writes, and names of this
// platform, where a name that begins with '/' is absolute and taken whole.
const PathCase kPathCases[] = {
    {"index.htm", "C:\\out", "C:\\out/index.htm"},
    {"\\index.htm", "C:\\out", "C:\\out/index.htm"},
    {"/index.htm", "C:\\out\\", "/index.htm"},
    {"index.htm", "C:/out/", "C:/out/index.htm"},
    {"D:\\x.htm", "C:\\out", "D:\\x.htm"},
    {"x:y", "C:\\out", "x:y"},
    {"", "C:\\out", "C:\\out/"},
    {"index.htm", "", "index.htm"},
    {"//srv/x.htm", "C:\\out", "//srv/x.htm"},
    {"\\\\srv\\x.htm", "/home/u/out", "\\\\srv\\x.htm"},
    {"index.htm", "/home/u/out", "/home/u/out/index.htm"},
    {"/sub/a.htm", "/home/u/out", "/sub/a.htm"},
    {"\\sub/a.htm", "/home/u/out", "/home/u/out/sub/a.htm"},
    {"sub/a.htm", "/home/u/out/", "/home/u/out/sub/a.htm"},
    {"", "", ""},
    {"a", "/", "/a"},
    {"/", "/out", "/"},
};

TEST(MakeFilePathTest, Table) {
  // "\index.htm" in "C:\out" loses its leading backslash and gets a '/' because the directory ends
  // in no separator. A drive letter, a leading '/' or two leading backslashes make the name whole,
  // and an empty directory adds nothing.
  for (const PathCase& c : kPathCases)
    EXPECT_EQ(MakeFilePath(c.file_name, c.dir), c.path)
        << "FileName \"" << c.file_name << "\", Dir \"" << c.dir << "\"";
}

TEST(ProjectCaptionTest, Table) {
  struct {
    const char* file_name;
    const char* caption;
  } cases[] = {
      {"", "Corvane - (NONAME)"},
      {"D:\\p\\my.plan.cvw", "Corvane - my.plan"},
      {"D:\\p\\plan", "Corvane - plan"},
      {"D:\\p\\a.", "Corvane - a"},
      {"/home/u/work/atlas.cvw", "Corvane - atlas"},
      {"/home/u/my.dir/plan", "Corvane - plan"},
      {"notes.txt", "Corvane - notes"},
      {".cvw", "Corvane - "},
      {"/home/u/", "Corvane - "},
  };
  // Only the part after the last separator counts, less its last extension: "my.plan.cvw" keeps
  // "my.plan", while ".cvw" leaves nothing after the dash.
  for (const auto& c : cases) EXPECT_EQ(ProjectCaption(c.file_name), c.caption) << c.file_name;
}

TEST(RemoveFileExtTest, DropsOnlyTheLastExtensionOfTheNamePart) {
  EXPECT_EQ(RemoveFileExt("a.b.c"), "a.b");
  // The dot belongs to the directory, so nothing is cut; the next line asks the same of a
  // backslash.
  EXPECT_EQ(RemoveFileExt("dir.x/name"), "dir.x/name");
  EXPECT_EQ(RemoveFileExt("dir.x\\name"), "dir.x\\name");
  EXPECT_EQ(RemoveFileExt("dir/name.cvw"), "dir/name");
  EXPECT_EQ(RemoveFileExt(""), "");
}

}  // namespace
