// Whether a file can be read, told before anything is read from it.
#ifndef CORVANE_RTL_FILE_CHECK_H_
#define CORVANE_RTL_FILE_CHECK_H_

#include <string>

enum class ReadCheck {
  kReadable,  // FileOpen opens it: a regular file that may be read
  kMissing,   // nothing stands under the name (no file, no link; or a folder on the way missing)
  kRefused,   // something stands there that cannot be read as a file
};

// Checks Name as FileOpen would open it, without opening anything but a regular file. For
// kRefused, Reason gets why, as words that can follow a colon: "it is a folder", "it is a pipe",
// "it is a device", "it is a socket", "it is a symbolic link to a file that does not exist", or
// the system's words for the error ("permission denied", "file name too long", "too many
// levels of symbolic links"). Reason is left alone otherwise.
ReadCheck CheckReadable(const std::string& name, std::string& reason);

#endif  // CORVANE_RTL_FILE_CHECK_H_
