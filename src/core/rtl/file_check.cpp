/*
 * Steps from lstat to stat to a trial FileOpen, whose handle is closed again at once. The first
 * step finds a missing name, the second a link that leads nowhere, and the type check turns away
 * folders, pipes and devices before an open is tried.
 */
#include "file_check.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "file_services.h"

namespace {

std::string SystemWords(int error) {
  std::string words = std::strerror(error);
  if (!words.empty()) {
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  }
  return words;
}

const char* KindWords(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return "it is not a regular file";
}

ReadCheck Refused(std::string& reason, std::string words) {
  reason = std::move(words);
  return ReadCheck::kRefused;
}

}  // namespace

ReadCheck CheckReadable(const std::string& name, std::string& reason) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0) {
    if (errno == ENOENT) return ReadCheck::kMissing;
    return Refused(reason, SystemWords(errno));
  }
  const bool link = S_ISLNK(st.st_mode);
  if (::stat(name.c_str(), &st) != 0) {
    // lstat saw the link itself, so ENOENT here means that its target is missing.
    if (link && errno == ENOENT) {
      return Refused(reason, "it is a symbolic link to a file that does not exist");
    }
    return Refused(reason, SystemWords(errno));
  }
  if (!S_ISREG(st.st_mode)) return Refused(reason, KindWords(st.st_mode));
  // Cleared so that an older error is not reported as FileOpen's; if errno is still 0 after a
  // failure, EIO supplies the words.
  errno = 0;
  const int32_t handle = FileOpen(name);
  if (handle == kInvalidHandle) {
    if (errno == ENOENT) return ReadCheck::kMissing;  // removed meanwhile
    return Refused(reason, SystemWords(errno != 0 ? errno : EIO));
  }
  FileClose(handle);
  return ReadCheck::kReadable;
}
