#include "import_name.h"

#include "file_names.h"

std::string ShortenImportName(std::string_view Name, std::string_view Dir) {
  if (Dir.empty() || !Name.starts_with(Dir)) return std::string(Name);
  std::string_view rest = Name.substr(Dir.size());
  if (!IsPathDelimiter(Dir.back()) && (rest.empty() || !IsPathDelimiter(rest.front())))
    return std::string(Name);
  while (!rest.empty() && IsPathDelimiter(rest.front())) rest.remove_prefix(1);
  return std::string(rest);
}
