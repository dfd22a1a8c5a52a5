/*
 * Walks a project file from record to record, skipping keys and texts, to tell an end between
 * records from an end inside one. The helpers move one shared stream, so each call goes on where
 * the last one stopped.
 */
#include "project_file_check.h"

#include <fstream>

#include "project_keys.h"

namespace {

// Reads a 32-bit little-endian integer; false when fewer than 4 bytes are left.
bool ReadInt32(std::istream& In, int32_t& Value) {
  unsigned char Bytes[4];
  if (!In.read(reinterpret_cast<char*>(Bytes), 4)) return false;
  Value = static_cast<int32_t>(static_cast<uint32_t>(Bytes[0]) |
                               static_cast<uint32_t>(Bytes[1]) << 8 |
                               static_cast<uint32_t>(Bytes[2]) << 16 |
                               static_cast<uint32_t>(Bytes[3]) << 24);
  return true;
}

// Skips Count bytes (none for 0 or less); false when fewer are left.
bool Skip(std::istream& In, int64_t Left, int32_t Count) {
  if (Count <= 0) return true;
  // Left is the size of the whole file, hence the subtraction. The test must come before the seek,
  // since a file stream can be moved past its end without failing.
  if (Count > Left - static_cast<int64_t>(In.tellg())) return false;
  return static_cast<bool>(In.seekg(Count, std::ios::cur));
}

}  // namespace

bool ProjectFileCutShort(const std::string& FileName, int32_t MaxFormat) {
  std::ifstream In(FileName, std::ios::binary | std::ios::ate);
  if (!In) return false;
  const int64_t Size = static_cast<int64_t>(In.tellg());
  In.seekg(0);
  int32_t Format = 0;
  if (!ReadInt32(In, Format) || Format > MaxFormat) return false;
  for (;;) {
    // One stray byte after the last record passes this test and then fails in ReadInt32.
    if (In.peek() == std::char_traits<char>::eof()) return false;  // the records end here
    int32_t KeyLength = 0;
    int32_t Structure = 0;
    if (!ReadInt32(In, KeyLength) || !Skip(In, Size, KeyLength) || !ReadInt32(In, Structure)) {
      return true;
    }
    if (Structure != kTextStructure) continue;
    int32_t TextLength = 0;
    if (!ReadInt32(In, TextLength) || !Skip(In, Size, TextLength)) return true;
  }
}
