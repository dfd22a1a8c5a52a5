// The exceptions of the file services' callers; what() is the message for the user. Every
// message names the file and, where the system gave one, the reason.
#ifndef CORVANE_RTL_FILE_ERRORS_H_
#define CORVANE_RTL_FILE_ERRORS_H_

#include <stdexcept>
#include <string>
#include <string_view>

// A file operation that could not be completed.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot create file <name>", then ": <reason>" when there is one.
class EFCreateError : public FileError {
 public:
  explicit EFCreateError(const std::string& file_name, int error = 0);
  EFCreateError(const std::string& file_name, std::string_view reason);
};

// "Cannot open file <name>", then ": <reason>" when there is one.
class EFOpenError : public FileError {
 public:
  explicit EFOpenError(const std::string& file_name, int error = 0);
};

// "Cannot <Verb> file <name>", then ": <reason>" when there is one (Verb: "read", "write", ...).
class EInOutError : public FileError {
 public:
  EInOutError(std::string_view verb, const std::string& file_name, int error = 0);
};

// "<What> <name>", then ": " and the system's text for Error when Error is not 0.
std::string FileErrorText(std::string_view what, const std::string& file_name, int error);

#endif  // CORVANE_RTL_FILE_ERRORS_H_
