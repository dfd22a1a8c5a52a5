/*
 * Judges a file by its readability and its first four bytes before a project is loaded from it,
 * and settles the project's file name and the keys a save covers. CheckProjectFile asks
 * CheckReadable first and opens the file itself only when that finds it readable.
 */
#include "project_file.h"

#include <cstdint>
#include <string>

#include "dlist.h"
#include "file_check.h"
#include "file_names.h"
#include "file_services.h"
#include "project_keys.h"

namespace {

// The file's format number; false when the file is shorter than one.
bool ReadFormat(const std::string& file_name, int32_t& Format) {
  const int32_t handle = FileOpen(file_name);
  if (handle == kInvalidHandle) return false;
  unsigned char b[4];
  const bool whole = FileRead(handle, b, 4) == 4;
  FileClose(handle);
  if (!whole) return false;
  // Put together lowest byte first, so the machine's byte order does not matter: 01 00 00 00 gives
  // 1.
  Format =
      static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  return true;
}

}  // namespace

ProjectFileCheck CheckProjectFile(const std::string& file_name, std::string& reason) {
  switch (CheckReadable(file_name, reason)) {
    case ReadCheck::kMissing:
      return ProjectFileCheck::kNew;
    case ReadCheck::kRefused:
      return ProjectFileCheck::kRefused;
    case ReadCheck::kReadable:
      break;
  }
  int32_t format;
  // The format is compared only after a whole read, as it is unset otherwise; a failed read falls
  // through to kLoad.
  if (ReadFormat(file_name, format) && format > kProjectFormat) {
    reason = "it has the format number " + std::to_string(format) +
             "; this version of Corvane reads format numbers up to " +
             std::to_string(kProjectFormat);
    return ProjectFileCheck::kRefused;
  }
  return ProjectFileCheck::kLoad;
}

std::string WithProjectExtension(std::string_view file_name) {
  std::string name(file_name);
  if (ExtractFileExt(name).empty()) name += kProjectExt;
  return name;
}

std::string ProjectFileToOpen(const std::string& name) {
  if (!ExtractFileExt(name).empty() || FileExists(name)) return name;
  return WithProjectExtension(name);
}

void SetSaveRange(TDList& store) { store.SetRange("", 0, kProjectKeyLevels); }
