/*
 * Joins and trims names purely as text; ProjectCaption first cuts the directory, then the
 * extension.
 */
#include "file_path.h"

#include "file_names.h"

namespace {

// Absolute here, or with a drive part as written on other systems.
bool TakenWhole(std::string_view name) {
  if (!name.empty() && name[0] == '/') return true;
  // The size test guards both index reads, so a one-character name is never taken as a drive.
  return name.size() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
}

}  // namespace

std::string MakeFilePath(std::string_view file_name, std::string_view dir) {
  if (TakenWhole(file_name) || dir.empty()) return std::string(file_name);
  std::string path(dir);
  if (!IsPathDelimiter(dir.back())) path += kPathDelim;
  // "\sub\a.txt" under "/out" gives "/out/sub\a.txt"; inner backslashes stay.
  if (!file_name.empty() && file_name.front() == '\\') file_name.remove_prefix(1);
  path.append(file_name);
  return path;
}

std::string RemoveFileExt(std::string_view file_name) { return ChangeFileExt(file_name, ""); }

std::string ProjectCaption(std::string_view ProjectFileName) {
  if (ProjectFileName.empty()) return "Corvane - (NONAME)";
  return "Corvane - " + RemoveFileExt(ExtractFileName(ProjectFileName));
}
