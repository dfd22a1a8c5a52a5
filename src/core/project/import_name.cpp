/*
 * Strips a leading directory from a name by comparing text only.
 */
#include "import_name.h"

#include "file_names.h"

std::string ShortenImportName(std::string_view name, std::string_view dir) {
  if (dir.empty() || !name.starts_with(dir)) return std::string(name);
  std::string_view rest = name.substr(dir.size());
  // Keeps "/workshop/a" whole for "/work", where the prefix ends inside a name.
  if (!IsPathDelimiter(dir.back()) && (rest.empty() || !IsPathDelimiter(rest.front())))
    return std::string(name);
  while (!rest.empty() && IsPathDelimiter(rest.front())) rest.remove_prefix(1);
  return std::string(rest);
}
