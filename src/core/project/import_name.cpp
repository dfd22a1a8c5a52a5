#include "import_name.h"

#include "file_names.h"

std::string ShortenImportName(std::string_view Name, std::string_view Dir) {
  if (Dir.empty() || !Name.starts_with(Dir)) return std::string(Name);
  bool atSeparator = IsPathDelimiter(Dir.back()) ||
                     (Name.size() > Dir.size() && IsPathDelimiter(Name[Dir.size()]));
  return std::string(atSeparator ? Name.substr(Dir.size()) : Name);
}
