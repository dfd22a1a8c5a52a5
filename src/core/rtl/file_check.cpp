#include "file_check.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "file_services.h"

namespace {

std::string SystemWords(int Error) {
  std::string words = std::strerror(Error);
  if (!words.empty()) {
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  }
  return words;
}

const char* KindWords(mode_t Mode) {
  if (S_ISDIR(Mode)) return "it is a folder";
  if (S_ISFIFO(Mode)) return "it is a pipe";
  if (S_ISSOCK(Mode)) return "it is a socket";
  if (S_ISCHR(Mode) || S_ISBLK(Mode)) return "it is a device";
  return "it is not a regular file";
}

ReadCheck Refused(std::string& Reason, std::string Words) {
  Reason = std::move(Words);
  return ReadCheck::kRefused;
}

}  // namespace

ReadCheck CheckReadable(const std::string& Name, std::string& Reason) {
  struct stat st;
  if (::lstat(Name.c_str(), &st) != 0) {
    if (errno == ENOENT) return ReadCheck::kMissing;
    return Refused(Reason, SystemWords(errno));
  }
  const bool link = S_ISLNK(st.st_mode);
  if (::stat(Name.c_str(), &st) != 0) {
    if (link && errno == ENOENT) {
      return Refused(Reason, "it is a symbolic link to a file that does not exist");
    }
    return Refused(Reason, SystemWords(errno));
  }
  if (!S_ISREG(st.st_mode)) return Refused(Reason, KindWords(st.st_mode));
  errno = 0;
  const int32_t handle = FileOpen(Name);
  if (handle == kInvalidHandle) {
    if (errno == ENOENT) return ReadCheck::kMissing;  // removed meanwhile
    return Refused(Reason, SystemWords(errno != 0 ? errno : EIO));
  }
  FileClose(handle);
  return ReadCheck::kReadable;
}
