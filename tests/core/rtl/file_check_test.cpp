// Reading only regular files: what FileOpen refuses without blocking, and why CheckReadable
// says it is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "file_check.h"
#include "file_services.h"

namespace {

// The members are public because the functions in the case table reach them through a
// FileCheckTest reference, which protected access would not allow.
class FileCheckTest : public ::testing::Test {
 public:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/corvane-check-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  void Write(const std::string& name) { std::ofstream(Path(name)) << "bytes"; }
  std::string dir;
};

struct Case {
  const char* what;
  std::function<std::string(FileCheckTest&)> make;  // returns the name to check
  ReadCheck check;
  const char* reason;  // for kRefused
};

TEST_F(FileCheckTest, OnlyRegularFilesAreRead) {
  // The cases share one folder and run in order, so each new link or pipe needs a name of its own;
  // symlink and mkfifo fail on a name that exists. Only "f" is written twice, which just replaces
  // its content.
  const Case cases[] = {
      {"regular file",
       [](FileCheckTest& t) {
         t.Write("f");
         return t.Path("f");
       },
       ReadCheck::kReadable, ""},
      {"missing", [](FileCheckTest& t) { return t.Path("none"); }, ReadCheck::kMissing, ""},
      {"missing folder on the way", [](FileCheckTest& t) { return t.Path("no/f"); },
       ReadCheck::kMissing, ""},
      {"link to a regular file",
       [](FileCheckTest& t) {
         t.Write("f");
         EXPECT_EQ(symlink(t.Path("f").c_str(), t.Path("l").c_str()), 0);
         return t.Path("l");
       },
       ReadCheck::kReadable, ""},
      {"folder", [](FileCheckTest& t) { return t.dir; }, ReadCheck::kRefused, "it is a folder"},
      {"FIFO",
       [](FileCheckTest& t) {
         EXPECT_EQ(mkfifo(t.Path("p").c_str(), 0600), 0);
         return t.Path("p");
       },
       ReadCheck::kRefused, "it is a pipe"},
      {"device", [](FileCheckTest&) { return std::string("/dev/zero"); }, ReadCheck::kRefused,
       "it is a device"},
      {"symlink loop",
       [](FileCheckTest& t) {
         // The link points to itself, so resolving it never reaches a file.
         EXPECT_EQ(symlink(t.Path("loop").c_str(), t.Path("loop").c_str()), 0);
         return t.Path("loop");
       },
       ReadCheck::kRefused, "too many levels of symbolic links"},
      {"dangling link",
       [](FileCheckTest& t) {
         // The target is never created. The link itself exists, so the result is a refusal with a
         // reason and not kMissing, as for a name with nothing behind it.
         EXPECT_EQ(symlink(t.Path("gone").c_str(), t.Path("d").c_str()), 0);
         return t.Path("d");
       },
       ReadCheck::kRefused, "it is a symbolic link to a file that does not exist"},
      {"name too long", [](FileCheckTest& t) { return t.Path(std::string(300, 'n')); },
       ReadCheck::kRefused, "file name too long"},
  };
  for (const Case& c : cases) {
    const std::string name = c.make(*this);
    // A marker that shows whether CheckReadable wrote to the reason: it must survive for readable
    // and missing names and be replaced only on refusal.
    std::string reason = "untouched";
    EXPECT_EQ(CheckReadable(name, reason), c.check) << c.what;
    EXPECT_EQ(reason, c.check == ReadCheck::kRefused ? c.reason : "untouched") << c.what;
    // FileOpen opens exactly what is readable, and returns at once for the rest (a FIFO
    // without a writer would block a plain open for ever).
    const int32_t h = FileOpen(name);
    EXPECT_EQ(h != kInvalidHandle, c.check == ReadCheck::kReadable) << c.what;
    if (h != kInvalidHandle) {
      char b[5];
      EXPECT_EQ(FileRead(h, b, 5), 5) << c.what;  // the handle reads normally (blocking mode)
      FileClose(h);
    }
  }
}

// Without the right to read, as an unprivileged user: run in a child process, since root reads
// any file.
TEST_F(FileCheckTest, NoReadRight) {
  Write("secret");
  // Mode 0 takes the read right from the owner too, so the test also works when it is not started
  // as root.
  ASSERT_EQ(chmod(Path("secret").c_str(), 0), 0);
  // mkdtemp creates the folder for its owner alone. Without this, the child under another user id
  // could not even reach the file, and the refusal would not come from the file's own mode.
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit code 2 tells the parent that the switch failed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    std::string reason;
    const bool refused = CheckReadable(Path("secret"), reason) == ReadCheck::kRefused &&
                         reason == "permission denied" && FileOpen(Path("secret")) < 0;
    // _exit ends the child without running the exit handlers or flushing the stdio buffers copied
    // from the parent; the result travels in the exit code alone.
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Must come before the check for 0, or a failed switch of user would count as a test failure.
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become an unprivileged user";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
