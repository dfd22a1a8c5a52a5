/*
 * Joins a prefix and a name into a store key and cuts the name out again.
 */
#include "project_keys.h"

std::string ProjectKey(std::string_view Prefix, std::string_view name) {
  std::string key;
  key.reserve(Prefix.size() + name.size());
  key.append(Prefix);
  key.append(name);
  return key;
}

std::string ExtractKeyName(std::string_view Key, char Separator) {
  size_t at = Key.rfind(Separator);
  return std::string(at == std::string_view::npos ? Key : Key.substr(at + 1));
}
