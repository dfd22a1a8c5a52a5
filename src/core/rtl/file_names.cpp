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

std::string ExtractFilePath(std::string_view FileName) {
  return std::string(FileName.substr(0, NameStart(FileName)));
}

std::string ExtractFileName(std::string_view FileName) {
  return std::string(FileName.substr(NameStart(FileName)));
}

std::string ExtractFileExt(std::string_view FileName) {
  return std::string(FileName.substr(ExtStart(FileName)));
}

std::string ChangeFileExt(std::string_view FileName, std::string_view Extension) {
  std::string result(FileName.substr(0, ExtStart(FileName)));
  result += Extension;
  return result;
}

std::string BackupFileName(std::string_view FileName) {
  return ExtractFilePath(FileName) + "Backup of " + ExtractFileName(FileName);
}
