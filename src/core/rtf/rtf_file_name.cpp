/*
 * Accepts a name when its extension is a dot and three letters matching rtf, folding only ASCII
 * capitals.
 */
#include "file_names.h"
#include "rtf.h"

bool IsRtfFileName(std::string_view file_name) {
  const std::string ext = ExtractFileExt(file_name);
  if (ext.size() != 4) return false;
  static constexpr char kRtf[] = "rtf";
  for (size_t i = 0; i < 3; ++i) {
    char c = ext[i + 1];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kRtf[i]) return false;
  }
  return true;
}
