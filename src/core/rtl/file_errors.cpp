#include "file_errors.h"

#include <cstring>

namespace {

std::string WithReason(std::string_view What, const std::string& FileName,
                       std::string_view Reason) {
  std::string Text(What);
  Text += ' ';
  Text += FileName;
  if (!Reason.empty()) {
    Text += ": ";
    Text += Reason;
  }
  return Text;
}

}  // namespace

std::string FileErrorText(std::string_view What, const std::string& FileName, int Error) {
  return WithReason(What, FileName, Error != 0 ? std::strerror(Error) : "");
}

EFCreateError::EFCreateError(const std::string& FileName, int Error)
    : EFileError(FileErrorText("Cannot create file", FileName, Error)) {}

EFCreateError::EFCreateError(const std::string& FileName, std::string_view Reason)
    : EFileError(WithReason("Cannot create file", FileName, Reason)) {}

EFOpenError::EFOpenError(const std::string& FileName, int Error)
    : EFileError(FileErrorText("Cannot open file", FileName, Error)) {}

EInOutError::EInOutError(std::string_view Verb, const std::string& FileName, int Error)
    : EFileError(FileErrorText("Cannot " + std::string(Verb) + " file", FileName, Error)) {}
