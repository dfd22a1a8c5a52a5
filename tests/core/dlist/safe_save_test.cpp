// Saving a project and writing an export onto what users keep: links, hard links, protected
// files and folders (as an unprivileged user), foreign owners, long names, a file-size limit;
// and saves killed at random moments or read by another process while they run.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dlist.h"
#include "dlist_test_util.h"
#include "file_bytes.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Runs Body in a child process (as nobody when Unprivileged and running as root) and returns
// what it returned, or "throw: <message>" for an exception. Only core code runs in the child.
std::string InChild(const std::function<std::string()>& body, bool unprivileged) {
  int fds[2];
  if (pipe(fds) != 0) return "<no pipe>";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string out;
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)) {
      out = "<cannot become nobody>";
    } else {
      try {
        out = body();
      } catch (const std::exception& e) {
        out = std::string("throw: ") + e.what();
      }
    }
    if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "<child ended by signal " + std::to_string(WTERMSIG(status)) + ">";
  return out;
}

// The bytes a save of the one-entry project {"k" -> Text} writes.
std::string ProjectBytes(const std::string& text) {
  return Le32(1) + Le32(1) + "k" + Le32(1) + Le32(static_cast<int32_t>(text.size())) + text;
}

void SaveProject(const std::string& name, const std::string& text) {
  TDList list(nullptr);
  std::string cell = text;
  list.OnSaveStructure = [](TObject*, int32_t, void* p, int32_t h, int32_t) {
    WriteString(h, *static_cast<std::string*>(p));
  };
  list.Add("k", 1, &cell);
  list.SetRange("", 0, 0);
  list.SaveToFile(name, 1);
}

std::string Leftovers(const std::string& dir) {
  std::string names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(".cvw-", 0) == 0) names += name + " ";
  }
  return names;
}

ino_t Inode(const std::string& name) {
  struct stat st {};
  lstat(name.c_str(), &st);
  return st.st_ino;
}

// Makes Path and everything under it belong to the user the child runs as.
void GiveToChildUser(const std::string& path) {
  if (geteuid() != 0) return;
  lchown(path.c_str(), kNobody, kNoGroup);
  if (fs::is_directory(fs::symlink_status(path))) {
    for (const auto& e : fs::recursive_directory_iterator(path)) {
      lchown(e.path().c_str(), kNobody, kNoGroup);
    }
  }
}

// --- Targets -------------------------------------------------------------------------------

enum class Kind { kSymlink, kHardLink, kReadOnlyFile, kReadOnlyFolder, kReadOnlyFolderWithBackup };

struct TargetCase {
  const char* label;
  Kind kind;
  bool save;  // the project's save with its backup; else an export
  // What the write ends in: "ok", or words that the error message holds.
  std::vector<std::string> expected;
};

class TargetTest : public ::testing::TestWithParam<TargetCase> {
 protected:
  // Lays out the case below dir and returns the name written to. real is the file that holds
  // the content, backup its backup's name.
  std::string Prepare(Kind kind) {
    const std::string top = dir_.Path();
    chmod(top.c_str(), 0755);
    switch (kind) {
      case Kind::kSymlink:
        fs::create_directory(top + "/real");
        real_ = top + "/real/p.cvw";
        WriteAll(real_, "old");
        fs::create_symlink("real/p.cvw", top + "/link.cvw");
        name_ = top + "/link.cvw";
        break;
      case Kind::kHardLink:
        real_ = name_ = top + "/p.cvw";
        WriteAll(real_, "old");
        chmod(real_.c_str(), 0600);  // a private file's backup copy stays private
        fs::create_hard_link(real_, top + "/other.cvw");
        break;
      case Kind::kReadOnlyFile:
        real_ = name_ = top + "/p.cvw";
        WriteAll(real_, "old");
        chmod(real_.c_str(), 0444);
        break;
      case Kind::kReadOnlyFolder:
      case Kind::kReadOnlyFolderWithBackup:
        fs::create_directory(top + "/ro");
        real_ = name_ = top + "/ro/p.cvw";
        WriteAll(real_, "old");
        if (kind == Kind::kReadOnlyFolderWithBackup) WriteAll(top + "/ro/Backup of p.cvw", "older");
        break;
    }
    backup_ = BackupFileName(real_);
    GiveToChildUser(top);
    if (kind == Kind::kReadOnlyFolder || kind == Kind::kReadOnlyFolderWithBackup) {
      read_only_ = top + "/ro";
      chmod(read_only_.c_str(), 0555);
    }
    return name_;
  }
  void TearDown() override {
    if (!read_only_.empty()) chmod(read_only_.c_str(), 0755);
  }

  TempDir dir_;
  std::string name_, real_, backup_, read_only_;
};

TEST_P(TargetTest, WritesThroughOrFailsLeavingTheFileAsItWas) {
  const TargetCase& c = GetParam();
  const std::string target = Prepare(c.kind);
  const ino_t inode = Inode(real_);
  const std::string result = InChild(
      [&] {
        if (c.save) {
          SaveProject(target, "new");
        } else {
          WriteFileBytes(target, "new");
        }
        return std::string("ok");
      },
      /*Unprivileged=*/true);
  if (result == "<cannot become nobody>") GTEST_SKIP() << result;
  const std::string written = c.save ? ProjectBytes("new") : "new";
  const std::string parent = fs::path(real_).parent_path().string();
  EXPECT_EQ(Leftovers(parent), "");
  if (c.expected == std::vector<std::string>{"ok"}) {
    ASSERT_EQ(result, "ok");
    EXPECT_EQ(ReadAll(real_), written);
    if (c.save) {
      EXPECT_EQ(ReadAll(backup_), "old");
    }
    switch (c.kind) {
      case Kind::kSymlink:
        EXPECT_TRUE(fs::is_symlink(name_));
        EXPECT_EQ(fs::read_symlink(name_), "real/p.cvw");
        break;
      case Kind::kHardLink:
        EXPECT_EQ(ReadAll(dir_.File("other.cvw")), written);
        EXPECT_EQ(Inode(real_), inode);
        if (c.save) {
          EXPECT_NE(Inode(backup_), inode);  // a copy, not a link
          struct stat b {};
          stat(backup_.c_str(), &b);
          EXPECT_EQ(b.st_mode & 07777, 0600u);
          EXPECT_EQ(b.st_uid, geteuid() == 0 ? kNobody : geteuid());
        }
        EXPECT_EQ(fs::hard_link_count(real_), 2u);
        break;
      default:
        EXPECT_EQ(Inode(real_), inode);  // written into the file itself
        break;
    }
  } else {
    EXPECT_EQ(result.rfind("throw: ", 0), 0u) << result;
    for (const std::string& word : c.expected) {
      EXPECT_NE(result.find(word), std::string::npos) << result << " lacks " << word;
    }
    EXPECT_EQ(ReadAll(real_), "old");
    EXPECT_EQ(Inode(real_), inode);
  }
  struct stat st {};
  stat(real_.c_str(), &st);
  EXPECT_EQ(st.st_uid, geteuid() == 0 ? kNobody : geteuid());
}

const std::string kDenied = "Permission denied";

INSTANTIATE_TEST_SUITE_P(
    Targets, TargetTest,
    ::testing::Values(
        TargetCase{"SaveSymlink", Kind::kSymlink, true, {"ok"}},
        TargetCase{"ExportSymlink", Kind::kSymlink, false, {"ok"}},
        TargetCase{"SaveHardLink", Kind::kHardLink, true, {"ok"}},
        TargetCase{"ExportHardLink", Kind::kHardLink, false, {"ok"}},
        TargetCase{"SaveReadOnlyFile", Kind::kReadOnlyFile, true, {"p.cvw", kDenied}},
        TargetCase{"ExportReadOnlyFile", Kind::kReadOnlyFile, false, {"p.cvw", kDenied}},
        // The backup cannot be made in a folder that is not writable.
        TargetCase{"SaveReadOnlyFolder", Kind::kReadOnlyFolder, true, {"Backup of p.cvw", kDenied}},
        TargetCase{"ExportReadOnlyFolder", Kind::kReadOnlyFolder, false, {"ok"}},
        TargetCase{"SaveReadOnlyFolderWithBackup", Kind::kReadOnlyFolderWithBackup, true, {"ok"}}),
    [](const auto& test) { return std::string(test.param.label); });

// --- Owner, long names, file-size limit -------------------------------------------------------

TEST(SafeSaveTest, RootKeepsTheOwnerAndModeOfAnotherUsersFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own files of another user";
  TempDir dir;
  for (bool save : {true, false}) {
    const std::string name = dir.File(save ? "p.cvw" : "page.htm");
    WriteAll(name, "old");
    chown(name.c_str(), kNobody, kNoGroup);
    chmod(name.c_str(), 0640);
    if (save) {
      SaveProject(name, "new");
    } else {
      WriteFileBytes(name, "new");
    }
    struct stat st {};
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody) << name;
    EXPECT_EQ(st.st_gid, kNoGroup) << name;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    EXPECT_EQ(st.st_nlink, 1u) << name;  // replaced, not written into
  }
  EXPECT_EQ(Leftovers(dir.Path()), "");
}

// Any name that can be opened can be written: the temporary names do not grow with it. A
// backup whose name would be too long is an error, not a silent skip.
TEST(SafeSaveTest, LongestNames) {
  TempDir dir;
  const std::string name = dir.File(std::string(255, 'n'));
  WriteFileBytes(name, "export");
  EXPECT_EQ(ReadAll(name), "export");
  ASSERT_EQ(unlink(name.c_str()), 0);
  SaveProject(name, "first");  // a new file needs no backup
  EXPECT_EQ(ReadAll(name), ProjectBytes("first"));
  try {
    SaveProject(name, "second");
    ADD_FAILURE() << "saved without a backup";
  } catch (const FileError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Backup of nnn"), std::string::npos) << message;
    EXPECT_NE(message.find("File name too long"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadAll(name), ProjectBytes("first"));
  EXPECT_EQ(Leftovers(dir.Path()), "");
}

// The last step fails (the temporary file vanished while the save ran): the file and the older
// backup are both as they were.
TEST(SafeSaveTest, FailedFinalRenameKeepsFileAndOlderBackup) {
  TempDir dir;
  const std::string name = dir.File("p.cvw");
  WriteAll(name, "old");
  WriteAll(dir.File("Backup of p.cvw"), "older");
  TDList list(nullptr);
  list.OnSaveStructure = [&](TObject*, int32_t, void*, int32_t, int32_t) {
    for (const auto& e : fs::directory_iterator(dir.Path())) {
      if (e.path().filename().string().rfind(".cvw-", 0) == 0) fs::remove(e.path());
    }
  };
  list.Add("k", 1, nullptr);
  list.SetRange("", 0, 0);
  try {
    list.SaveToFile(name, 1);
    ADD_FAILURE() << "saved";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot replace file " + name + ": No such file or directory");
  }
  EXPECT_EQ(ReadAll(name), "old");
  EXPECT_EQ(ReadAll(dir.File("Backup of p.cvw")), "older");
  EXPECT_EQ(fs::hard_link_count(name), 1u);
  EXPECT_EQ(Leftovers(dir.Path()), "");
}

// With the signal at its default, a write past the limit fails with its error. A file written
// into (it has a second hard link) gets its old content back.
TEST(SafeSaveTest, FileSizeLimitIsAnErrorNotTheEnd) {
  TempDir dir;
  const std::string big(20000, 'x');
  for (const auto& c : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
    const bool save = c.first;  // a lambda cannot capture a structured binding here
    const bool linked = c.second;
    const std::string name = dir.File(std::string(save ? "p" : "page") + (linked ? "-linked" : ""));
    WriteAll(name, "old");
    if (linked) fs::create_hard_link(name, name + ".link");
    const std::string result = InChild(
        [&] {
          signal(SIGXFSZ, SIG_DFL);
          struct rlimit limit {
            1000, 1000
          };
          setrlimit(RLIMIT_FSIZE, &limit);
          if (save) {
            SaveProject(name, big);
          } else {
            WriteFileBytes(name, big);
          }
          return std::string("ok");
        },
        /*Unprivileged=*/false);
    EXPECT_EQ(result, "throw: Cannot write file " + name + ": File too large");
    EXPECT_EQ(ReadAll(name), "old");
    EXPECT_EQ(fs::hard_link_count(name), linked ? 2u : 1u);
  }
  EXPECT_EQ(Leftovers(dir.Path()), "");
}

// --- Saves killed, saves read --------------------------------------------------------------

// A project of 20 entries whose texts all hold the version number: a whole file is one whose
// 20 entries all carry the same version.
constexpr int kEntries = 20;

void SaveVersion(const std::string& name, int version) {
  TDList list(nullptr);
  std::vector<std::string> cells(kEntries, std::string(200, 'v') + std::to_string(version));
  list.OnSaveStructure = [](TObject*, int32_t, void* p, int32_t h, int32_t) {
    WriteString(h, *static_cast<std::string*>(p));
  };
  for (int i = 0; i < kEntries; ++i) list.Add("key" + std::to_string(i), 1, &cells[i]);
  list.SetRange("", 0, 0);
  list.SaveToFile(name, 1);
}

// The version a file holds whole, or -1.
int WholeVersion(const std::string& name) {
  TDList list(nullptr);
  std::vector<std::string> texts;
  list.OnLoadStructure = [&](TObject*, int32_t, void*& p, int32_t h, int32_t) {
    texts.emplace_back();
    ReadString(h, texts.back());
    p = nullptr;
  };
  if (access(name.c_str(), F_OK) != 0 || !list.LoadFromFile(name, 1)) return -1;
  if (texts.size() != kEntries || DListNodeCount(list) == 0) return -1;
  for (const std::string& text : texts) {
    if (text != texts[0] || text.rfind(std::string(200, 'v'), 0) != 0) return -1;
  }
  return std::stoi(texts[0].substr(200));
}

[[noreturn]] void SaveForever(const std::string& name, int first) {
  for (int version = first;; ++version) {
    try {
      SaveVersion(name, version);
    } catch (...) {
      _exit(3);
    }
  }
}

TEST(SaveKillTest, ProjectStaysWholeWhereverTheSaveIsKilled) {
  TempDir dir;
  const std::string name = dir.File("k.cvw");
  const std::string backup = dir.File("Backup of k.cvw");
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) SaveVersion(name, 0);
  const auto save_time = (std::chrono::steady_clock::now() - start) / 5;
  const long span_us = std::max<long>(
      1000, std::chrono::duration_cast<std::chrono::microseconds>(save_time).count() * 3);

  constexpr int kTrials = 300;
  std::mt19937 random(12345);
  std::map<size_t, int> leftover_counts;  // files left beside the project -> trials
  int backup_absent = 0;
  size_t most = 0;
  for (int trial = 1; trial <= kTrials; ++trial) {
    const pid_t pid = fork();
    if (pid == 0) SaveForever(name, trial * 1000);
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, span_us)(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed, trial " << trial;
    ASSERT_GE(WholeVersion(name), 0) << "trial " << trial;
    if (access(backup.c_str(), F_OK) == 0) {
      ASSERT_GE(WholeVersion(backup), 0) << "trial " << trial;
    } else {
      ++backup_absent;
    }
    size_t left = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++left;
    left -= 1 + (access(backup.c_str(), F_OK) == 0);
    ++leftover_counts[left];
    most = std::max(most, left);
  }
  EXPECT_LE(most, 2u);  // the next save removes what a killed one left
  SaveVersion(name, 1);
  EXPECT_EQ(Leftovers(dir.Path()), "");
  EXPECT_EQ(WholeVersion(name), 1);

  std::printf("[ kill test ] %d trials, delays 0..%ld us; backup absent after %d;", kTrials,
              span_us, backup_absent);
  for (const auto& [left, trials] : leftover_counts) {
    std::printf(" %zu temporary file(s) left: %d trials;", left, trials);
  }
  std::printf("\n");
}

// Another process opens the project again and again while saves run: it is always there and
// always whole.
TEST(SaveKillTest, ReaderNeverFindsTheProjectMissing) {
  TempDir dir;
  const std::string name = dir.File("r.cvw");
  SaveVersion(name, 0);
  const pid_t pid = fork();
  if (pid == 0) {
    for (int version = 1; version <= 300; ++version) {
      try {
        SaveVersion(name, version);
      } catch (...) {
        _exit(3);
      }
    }
    _exit(0);
  }
  int reads = 0, missing = 0, damaged = 0, status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    const int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) {
      ++missing;
      continue;
    }
    close(fd);
    if (WholeVersion(name) < 0) ++damaged;
    ++reads;
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(reads, 0);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(WholeVersion(name), 300);
  std::printf("[ reader ] %d opens during 300 saves: %d missing, %d not whole\n", reads, missing,
              damaged);
}

}  // namespace
