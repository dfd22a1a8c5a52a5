#include "export_lines.h"

#include <cstdint>

#include "dlist.h"
#include "file_bytes.h"
#include "file_errors.h"
#include "file_path.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

// Text up to its first character 0.
std::string_view UpToNul(std::string_view text) {
  size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// Index of the first CR or LF at or after start, or npos. (A plain loop: find_first_of makes a
// call per character.)
size_t LineBreakAt(std::string_view text, size_t start) {
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

// Calls emit(line) for each line of text (already cut at its NUL).
template <typename Emit>
void ForEachLine(std::string_view text, Emit emit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = LineBreakAt(text, start);
    if (end == std::string_view::npos) {
      emit(text.substr(start));
      return;
    }
    emit(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string StoredText(const TDList& store, std::string_view key) {
  const TextCell* cell = FindTextCell(store, key);
  return cell != nullptr ? *cell : std::string();
}

}  // namespace

std::vector<std::string> ExportLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(UpToNul(text), [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinExportLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteExportBytes(const std::string& path, std::string_view bytes) {
  try {
    WriteFileBytes(path, bytes);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

std::string PageOutputPath(const TDList& store, std::string_view page) {
  return MakeFilePath(StoredText(store, ProjectKey(kFileNamePrefix, page)),
                      StoredText(store, kDirectoryKey));
}
