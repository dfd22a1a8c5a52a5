#include "file_path.h"

#include "file_names.h"

namespace {

// Absolute here, or with a drive part as written on other systems.
bool TakenWhole(std::string_view name) {
  if (!name.empty() && name[0] == '/') return true;
  return name.size() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
}

}  // namespace

std::string MakeFilePath(std::string_view FileName, std::string_view Dir) {
  if (TakenWhole(FileName) || Dir.empty()) return std::string(FileName);
  std::string path(Dir);
  if (!IsPathDelimiter(Dir.back())) path += kPathDelim;
  if (!FileName.empty() && FileName.front() == '\\') FileName.remove_prefix(1);
  path.append(FileName);
  return path;
}

std::string RemoveFileExt(std::string_view FileName) { return ChangeFileExt(FileName, ""); }

std::string ProjectCaption(std::string_view ProjectFileName) {
  if (ProjectFileName.empty()) return "Corvane - (NONAME)";
  return "Corvane - " + RemoveFileExt(ExtractFileName(ProjectFileName));
}
