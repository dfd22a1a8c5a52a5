/*
 * Builds the messages of the file exceptions. Each constructor hands FileError a finished string
 * made by WithReason, directly or by way of FileErrorText, so an empty reason leaves out the colon
 * in all of them.
 */
#include "file_errors.h"

#include <cstring>

namespace {

std::string WithReason(std::string_view what, const std::string& file_name,
                       std::string_view reason) {
  std::string text(what);
  text += ' ';
  text += file_name;
  if (!reason.empty()) {
    text += ": ";
    text += reason;
  }
  return text;
}

}  // namespace

std::string FileErrorText(std::string_view what, const std::string& file_name, int error) {
  // strerror(0) would still return words, so 0 becomes an empty reason: "Cannot open file a.txt"
  // then ends at the name.
  return WithReason(what, file_name, error != 0 ? std::strerror(error) : "");
}

EFCreateError::EFCreateError(const std::string& file_name, int error)
    : FileError(FileErrorText("Cannot create file", file_name, error)) {}

EFCreateError::EFCreateError(const std::string& file_name, std::string_view reason)
    : FileError(WithReason("Cannot create file", file_name, reason)) {}

EFOpenError::EFOpenError(const std::string& file_name, int error)
    : FileError(FileErrorText("Cannot open file", file_name, error)) {}

EInOutError::EInOutError(std::string_view verb, const std::string& file_name, int error)
    : FileError(FileErrorText("Cannot " + std::string(verb) + " file", file_name, error)) {}
