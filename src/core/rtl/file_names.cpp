#include "file_names.h"

namespace {

// Index just past the last separator (0 when there is none).
size_t NameStart(std::string_view name) {
  for (size_t i = name.size(); i > 0; --i)
    if (IsPathDelimiter(name[i - 1])) return i;
  return 0;
}

// Index of the extension's dot, or name.size() when there is no extension.
size_t ExtStart(std::string_view name) {
  size_t start = NameStart(name);
  for (size_t i = name.size(); i > start; --i)
    if (name[i - 1] == '.') return i - 1;
  return name.size();
}

}  // namespace

bool IsPathDelimiter(char C) { return C == '/' || C == '\\'; }

std::string ExtractFilePath(std::string_view file_name) {
  return std::string(file_name.substr(0, NameStart(file_name)));
}

std::string ExtractFileName(std::string_view file_name) {
  return std::string(file_name.substr(NameStart(file_name)));
}

std::string ExtractFileExt(std::string_view file_name) {
  return std::string(file_name.substr(ExtStart(file_name)));
}

std::string ChangeFileExt(std::string_view file_name, std::string_view extension) {
  std::string result(file_name.substr(0, ExtStart(file_name)));
  result += extension;
  return result;
}

std::string BackupFileName(std::string_view file_name) {
  return ExtractFilePath(file_name) + "Backup of " + ExtractFileName(file_name);
}
