// Reads documents that LibreOffice Writer wrote and compares their text with Writer's own text
// export of the same document, when soffice is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rtf.h"
#include "rtf_tools.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// Runs soffice headless on a profile of its own, so that it neither waits for nor disturbs
// another instance; true when it exited with 0.
bool Soffice(const fs::path& profile, const std::string& arguments) {
  const std::string command = "timeout 180 soffice -env:UserInstallation=file://" +
                              profile.string() + " --headless " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

class SofficeFiles : public testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("soffice")) GTEST_SKIP() << "soffice is not installed";
    dir_ = fs::path(testing::TempDir()) / ("corvane_soffice_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
};

// Writer imports a UTF-8 text, saves it as RTF (\-, \~, \_, \tab, \\, \{, \}, \uN with
// fallbacks, \uc0 before a surrogate pair, fonts of other character sets) and exports that RTF
// as UTF-8 text; RtfToText must read the RTF as the same text.
TEST_F(SofficeFiles, WritersRtfReadsAsItsTextExport) {
  const std::string text =
      "hy\u00ADphen no\u00A0break non\u2011breaking\n"
      "zero\u200Bwidth word\u2060joiner zw\u200Cnj zw\u200Dj \u200Elrm \u200Frlm\n"
      "tab\there back\\slash {braces}\n"
      "line\u2028separator paragraph\u2029separator\n"
      "caf\u00E9 \u20AC \u00FCber \u00BD \u00FF\n"
      "\u041F\u0440\u0438\u0432\u0435\u0442 \u03B1\u03B2\u03B3 \u05E9\u05DC\u05D5\u05DD\n"
      "\u4E2D\u6587 \u65E5\u672C\u8A9E \uD55C\uAD6D\uC5B4\n"
      "\U0001F600 \U00010348 emoji\n"
      "em\u2014dash en\u2013dash \u201Cquoted\u201D \u2018single\u2019 \u2022 bullet\n"
      "en\u2002em\u2003quad\u2005space\n"
      "\n"
      "last\n";
  {
    std::ofstream out(dir_ / "doc.txt", std::ios::binary);
    out << text;
  }
  const fs::path profile = dir_ / "profile";
  ASSERT_TRUE(Soffice(profile, "--infilter='Text (encoded):UTF8' --convert-to rtf --outdir '" +
                                   dir_.string() + "' '" + (dir_ / "doc.txt").string() + "'"));
  ASSERT_TRUE(Soffice(profile, "--convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                                   (dir_ / "out").string() + "' '" + (dir_ / "doc.rtf").string() +
                                   "'"));
  const std::string rtf = ReadAll(dir_ / "doc.rtf");
  std::string exported = ReadAll(dir_ / "out" / "doc.txt");
  if (exported.rfind("\xEF\xBB\xBF", 0) == 0) exported.erase(0, 3);
  ASSERT_FALSE(exported.empty());
  EXPECT_EQ(Lines(RtfToText(rtf)), Lines(exported)) << rtf;
  // Writer itself kept the text.
  EXPECT_EQ(exported, text);
}

}  // namespace
