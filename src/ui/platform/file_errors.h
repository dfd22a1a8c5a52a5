// Exceptions that the controls' file operations raise; what() is the message for the user.
#ifndef CORVANE_UI_PLATFORM_FILE_ERRORS_H_
#define CORVANE_UI_PLATFORM_FILE_ERRORS_H_

#include <stdexcept>
#include <string>

// "Cannot create file <name>"
class EFCreateError : public std::runtime_error {
 public:
  explicit EFCreateError(const std::string& FileName);
};

// "Cannot open file <name>"
class EFOpenError : public std::runtime_error {
 public:
  explicit EFOpenError(const std::string& FileName);
};

// "Cannot write file <name>" or "Cannot read file <name>"
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

#endif  // CORVANE_UI_PLATFORM_FILE_ERRORS_H_
