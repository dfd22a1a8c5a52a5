// The exceptions of the file services' callers; what() is the message for the user. Every
// message names the file and, where the system gave one, the reason.
#ifndef CORVANE_RTL_FILE_ERRORS_H_
#define CORVANE_RTL_FILE_ERRORS_H_

#include <stdexcept>
#include <string>
#include <string_view>

// A file operation that could not be completed.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot create file <name>", then ": <reason>" when there is one.
class EFCreateError : public EFileError {
 public:
  explicit EFCreateError(const std::string& FileName, int Error = 0);
  EFCreateError(const std::string& FileName, std::string_view Reason);
};

// "Cannot open file <name>", then ": <reason>" when there is one.
class EFOpenError : public EFileError {
 public:
  explicit EFOpenError(const std::string& FileName, int Error = 0);
};

// "Cannot <Verb> file <name>", then ": <reason>" when there is one (Verb: "read", "write", ...).
class EInOutError : public EFileError {
 public:
  EInOutError(std::string_view Verb, const std::string& FileName, int Error = 0);
};

// "<What> <name>", then ": " and the system's text for Error when Error is not 0.
std::string FileErrorText(std::string_view What, const std::string& FileName, int Error);

#endif  // CORVANE_RTL_FILE_ERRORS_H_
