#include "project_keys.h"

std::string ProjectKey(std::string_view Prefix, std::string_view Name) {
  std::string key;
  key.reserve(Prefix.size() + Name.size());
  key.append(Prefix);
  key.append(Name);
  return key;
}

std::string ExtractKeyName(std::string_view Key, char Separator) {
  size_t at = Key.rfind(Separator);
  return std::string(at == std::string_view::npos ? Key : Key.substr(at + 1));
}
