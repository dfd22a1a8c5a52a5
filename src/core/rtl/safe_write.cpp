#include "safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include "file_errors.h"
#include "file_names.h"

namespace {

constexpr int kMaxLinkHops = 40;
constexpr char kTempStart[] = ".cvw-";
constexpr char kTempEnd[] = ".tmp";

std::atomic<unsigned> temp_counter{0};

// The folder part of a path as the system splits it: up to and including the last '/'.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const char* FolderArg(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// Follows the symbolic links that Name ends in. False (Error set) for a loop or a link that
// cannot be read; a missing file ends the walk as the name to create.
bool FollowLinks(const std::string& name, std::string& file, int& error) {
  std::string path = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      file = path;
      return true;
    }
    std::vector<char> buffer(static_cast<size_t>(st.st_size) + 256);
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    const std::string target(buffer.data(), static_cast<size_t>(n));
    if (target.empty() || target[0] != '/') {
      path = FolderOf(path).append(target);
    } else {
      path = target;
    }
  }
  error = ELOOP;
  return false;
}

// A short tag for the name part of File: FNV-1a, 8 hex digits.
std::string NameTag(const std::string& file) {
  uint32_t hash = 2166136261u;
  for (size_t i = file.rfind('/') + 1; i < file.size(); ++i) {
    hash = (hash ^ static_cast<uint8_t>(file[i])) * 16777619u;
  }
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The whole content of the regular file Name; false (Error set) when it cannot be read.
bool ReadWhole(const std::string& name, std::string& bytes, int& error) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) {
      ::close(fd);
      return n == 0;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

bool PutBack(const std::string& name, const std::string& bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
                  ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Whether the link count of a file allows a rename to keep it: one name, or two when the other
// is the backup itself (a save that ended between making the backup and the rename).
bool SingleLink(const struct stat& st, const std::string& backup) {
  if (st.st_nlink <= 1) return true;
  struct stat b;
  return !backup.empty() && st.st_nlink == 2 && ::lstat(backup.c_str(), &b) == 0 && SameFile(st, b);
}

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

SafeWrite::SafeWrite(const std::string& file_name, BackupMode backup)
    : SafeWrite(file_name, backup, nullptr) {}

SafeWrite::SafeWrite(const std::string& file_name, BackupMode backup, const struct stat* like)
    : name_(file_name), backup_(backup), like_(like) {
  IgnoreFileSizeSignal();
  try {
    Prepare();
  } catch (...) {
    Abandon();
    throw;
  }
}

SafeWrite::~SafeWrite() {
  if (!done_) Abandon();
}

void SafeWrite::Prepare() {
  if (name_.empty()) throw EFCreateError(name_, ENOENT);
  if (IsPathDelimiter(name_.back())) throw EFCreateError(name_, EISDIR);
  int error = 0;
  if (!FollowLinks(name_, file_, error)) throw EFCreateError(name_, error);
  dir_ = FolderOf(file_);
  tag_ = NameTag(file_);
  if (::stat(file_.c_str(), &st_) == 0) {
    exists_ = true;
    if (S_ISDIR(st_.st_mode)) throw EFCreateError(name_, EISDIR);
    if (!S_ISREG(st_.st_mode)) throw EFCreateError(name_, "not a regular file");
    if (::faccessat(AT_FDCWD, file_.c_str(), W_OK, AT_EACCESS) != 0) {
      throw EFCreateError(name_, errno);
    }
  } else if (errno != ENOENT) {
    throw EFCreateError(name_, errno);
  }
  RemoveStaleTemps();
  const std::string backup = backup_ == kKeepBackup ? BackupFileName(file_) : std::string();
  const bool renamable =
      !exists_ || (SingleLink(st_, backup) &&
                   ::faccessat(AT_FDCWD, FolderArg(dir_), W_OK | X_OK, AT_EACCESS) == 0);
  if (renamable && OpenTemp()) return;
  BeginInPlace();
}

// Creates the temporary file with the owner and mode of the target (of Like, when given: the
// owner where allowed). False, with nothing left behind, when the target's owner cannot be
// given to it.
bool SafeWrite::OpenTemp() {
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp_ = NewTempName();
    fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                exists_ || like_ != nullptr ? 0600 : 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) {
      const int error = errno;
      temp_.clear();
      throw EFCreateError(name_, error);
    }
  }
  handle_.Reset(FileAttach(fd));
  if (!handle_.IsOpen()) throw EFCreateError(name_, EMFILE);
  const struct stat* keep = like_ != nullptr ? like_ : exists_ ? &st_ : nullptr;
  if (keep == nullptr) return true;
  struct stat own;
  if (::fstat(fd, &own) != 0) throw EFCreateError(name_, errno);
  if ((own.st_uid != keep->st_uid || own.st_gid != keep->st_gid) &&
      ::fchown(fd, keep->st_uid, keep->st_gid) != 0 && keep == &st_) {
    Abandon();
    return false;
  }
  if (::fchmod(fd, keep->st_mode & 07777) != 0) throw EFCreateError(name_, errno);
  return true;
}

// The file itself gets the content: its backup copy first, then it is opened as it stands.
void SafeWrite::BeginInPlace() {
  std::string old;
  int error = 0;
  const bool readable = ReadWhole(file_, old, error);
  if (backup_ == kKeepBackup) {
    if (!readable) throw EInOutError("read", name_, error);
    WriteBackupCopy(old);
  }
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw EFCreateError(name_, errno);
  handle_.Reset(FileAttach(fd));
  if (!handle_.IsOpen()) throw EFCreateError(name_, EMFILE);
  in_place_ = true;
  if (readable) old_ = std::move(old);
}

void SafeWrite::Commit() {
  if (!FileSync(handle_.Get())) throw EInOutError("write", name_, errno);
  if (in_place_) {
    CommitInPlace();
  } else {
    CommitRename();
  }
}

void SafeWrite::CommitInPlace() {
  const int fd = FileDescriptor(handle_.Get());
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  if (end < 0 || ::ftruncate(fd, end) != 0 || ::fsync(fd) != 0) {
    throw EInOutError("write", name_, errno);
  }
  if (!handle_.Close()) throw EInOutError("write", name_, errno);
  done_ = true;
}

void SafeWrite::CommitRename() {
  if (!handle_.Close()) throw EInOutError("write", name_, errno);
  const std::string backup = BackupFileName(file_);
  std::string kept;  // the older backup, moved aside until the new file is in place
  const bool backed = backup_ == kKeepBackup && exists_;
  if (backed) MakeBackup(kept);
  if (::rename(temp_.c_str(), file_.c_str()) != 0) {
    const int error = errno;
    if (backed && !kept.empty()) {
      ::rename(kept.c_str(), backup.c_str());
    } else if (backed) {
      struct stat b;
      if (::lstat(backup.c_str(), &b) == 0 && SameFile(b, st_) && st_.st_nlink == 1) {
        ::unlink(backup.c_str());  // a link made just now
      }
    }
    throw EInOutError("replace", name_, error);
  }
  temp_.clear();
  done_ = true;
  if (!kept.empty()) ::unlink(kept.c_str());
  SyncFolder();
}

// The file being replaced becomes the backup: a hard link, or a copy where links fail. An
// older backup is moved aside to Kept. A backup that is already this file stays.
void SafeWrite::MakeBackup(std::string& kept) {
  const std::string backup = BackupFileName(file_);
  struct stat b;
  const bool present = ::lstat(backup.c_str(), &b) == 0;
  if (present && SameFile(b, st_)) return;
  if (present && S_ISDIR(b.st_mode)) throw EFCreateError(backup, EISDIR);
  if (present) {
    kept = NewTempName();
    if (::rename(backup.c_str(), kept.c_str()) != 0) {
      const int error = errno;
      kept.clear();
      throw EFCreateError(backup, error);
    }
  }
  if (::link(file_.c_str(), backup.c_str()) == 0) return;
  const int error = errno;
  try {
    const bool no_links = error == EPERM || error == EMLINK || error == EOPNOTSUPP;
    if (!no_links) throw EFCreateError(backup, error);
    std::string old;
    int read_error = 0;
    if (!ReadWhole(file_, old, read_error)) throw EInOutError("read", name_, read_error);
    WriteBackupCopy(old);
  } catch (...) {
    if (!kept.empty()) ::rename(kept.c_str(), backup.c_str());
    kept.clear();
    throw;
  }
}

// Makes the backup a file of its own that holds Bytes.
void SafeWrite::WriteBackupCopy(std::string_view bytes) const {
  const std::string backup = BackupFileName(file_);
  struct stat b;
  if (::lstat(backup.c_str(), &b) == 0 && SameFile(b, st_) && ::unlink(backup.c_str()) != 0) {
    throw EFCreateError(backup, errno);
  }
  SafeWrite copy(backup, kNoBackup, &st_);
  if (!FileWriteAll(copy.Handle(), bytes)) throw EInOutError("write", backup, errno);
  copy.Commit();
}

std::string SafeWrite::NewTempName() const {
  return dir_ + kTempStart + tag_ + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(temp_counter++) + kTempEnd;
}

// Removes ".cvw-<tag>-<pid>-<n>.tmp" of this target whose process no longer runs.
void SafeWrite::RemoveStaleTemps() const {
  DIR* folder = ::opendir(FolderArg(dir_));
  if (folder == nullptr) return;
  const std::string start = kTempStart + tag_ + "-";
  const std::string_view end = kTempEnd;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= start.size() + end.size() || name.substr(0, start.size()) != start ||
        name.substr(name.size() - end.size()) != end) {
      continue;
    }
    long pid = 0;
    size_t i = start.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < (1L << 31); ++i) {
      pid = pid * 10 + (name[i] - '0');
    }
    if (i == start.size() || name[i] != '-' || pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
  }
  ::closedir(folder);
}

void SafeWrite::SyncFolder() const {
  const int fd = ::open(FolderArg(dir_), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  if (!ok) throw EInOutError("write", name_, error);
}

// Undoes an unfinished write: the temporary file goes, or the old content is written back.
void SafeWrite::Abandon() {
  handle_.Close();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (in_place_ && old_) PutBack(file_, *old_);
  in_place_ = false;
  old_.reset();
}
