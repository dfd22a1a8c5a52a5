/*
 * Tests a name byte by byte against the reader's current settings, stopping at the first refusal.
 */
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

bool IsValidName(const TReader& reader, std::string_view name, NameKind Kind) {
  if (name.empty() || IsAsciiDigit(name.front())) return false;
  for (char c : name) {
    // Comes before IsRefused, so a page name keeps its spaces even where the reader treats them as
    // delimiters.
    if (Kind == NameKind::kPage && c == ' ') continue;
    if (IsRefused(reader, c)) return false;
  }
  return true;
}
