#include "name_check.h"

#include "project_keys.h"
#include "reader.h"

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsRefused(const TReader& reader, char c) {
  return reader.IsDelimiter(c) || reader.IsSymbol(std::string_view(&c, 1)) ||
         c == kProjectSeparator;
}

}  // namespace

bool IsValidName(const TReader& Reader, std::string_view Name, NameKind Kind) {
  if (Name.empty() || IsAsciiDigit(Name.front())) return false;
  for (char c : Name) {
    if (Kind == NameKind::kPage && c == ' ') continue;
    if (IsRefused(Reader, c)) return false;
  }
  return true;
}
