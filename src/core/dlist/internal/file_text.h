// Internal to the keyed store: field reads and writes on a file handle, and the watch through
// which ReadString / WriteString tell a running LoadFromFile / SaveToFile that a text on its
// handle failed (the handler between them returns nothing).
#ifndef CORVANE_DLIST_FILE_TEXT_H_
#define CORVANE_DLIST_FILE_TEXT_H_

#include <cstdint>
#include <string>

namespace dlist_internal {

// Watches a handle while alive. Loads may nest (a handler loading another store). For a handle
// open for reading it also keeps an upper bound of the bytes left (the bytes left when the watch
// began, less those read through these helpers since), so reads under it need not ask the file.
class FileWatch {
 public:
  explicit FileWatch(int32_t handle);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // True once a text on the handle failed (damaged on reading, too long on writing); clears
  // the mark.
  bool TakeFailed();
  void MarkFailed() { failed_ = true; }

  // Upper bound of the bytes left to read, or -1 when unknown.
  int64_t BytesLeft() const { return left_; }
  void Consumed(int32_t count);

  // The innermost watch of Handle, or nullptr.
  static FileWatch* Of(int32_t handle);

 private:
  int32_t handle_;
  bool failed_ = false;
  int64_t left_;  // -1: unknown
  FileWatch* outer_;
};

// Marks the innermost watch of Handle, if any, as failed.
void ReportFailed(int32_t handle);

// Reads exactly Count bytes into Out, never allocating more than the file holds. A Count of 0
// or less reads nothing (Out empty, true). False when Count runs past the end of the file (Out
// empty) or fewer bytes arrive (Out holds those).
bool ReadBounded(int32_t handle, int32_t count, std::string& out);

// Reads a 32-bit little-endian integer; false (Value untouched) when fewer than 4 bytes arrive.
bool ReadInt32(int32_t handle, int32_t& value);

// As ReadInt32, for a field that may stand at the end of the file: on false, AtEnd tells the end
// of the file (0 to 3 bytes arrived) from a read error.
bool ReadInt32OrEnd(int32_t handle, int32_t& value, bool& at_end);

// Appends Value as 4 little-endian bytes.
void AppendInt32(std::string& out, int32_t value);

}  // namespace dlist_internal

#endif  // CORVANE_DLIST_FILE_TEXT_H_
