/*
 * Moves whole files between memory and disk through the int32_t handles of the file services.
 * Reading sizes the buffer first and fills it in chunks; writing fills a temporary file and
 * renames it over the target. In both, a HandleCloser owns the handle, so a throw cannot leak it.
 */
#include "file_bytes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <unistd.h>

#include "file_errors.h"
#include "file_names.h"
#include "file_services.h"

EFCreateError::EFCreateError(const std::string& FileName)
    : std::runtime_error("Cannot create file " + FileName) {}

EFOpenError::EFOpenError(const std::string& FileName)
    : std::runtime_error("Cannot open file " + FileName) {}

namespace {

// 2147483647 / 2 + 1 = 1073741824, which still fits the int32_t count that FileRead takes.
constexpr int32_t kChunk = std::numeric_limits<int32_t>::max() / 2 + 1;  // 1 GiB

// Closes a handle on every path.
class HandleCloser {
 public:
  explicit HandleCloser(int32_t Handle) : FHandle(Handle) {}
  HandleCloser(const HandleCloser&) = delete;
  HandleCloser& operator=(const HandleCloser&) = delete;
  ~HandleCloser() {
    if (FHandle != kInvalidHandle) FileClose(FHandle);
  }
  // Lets the writer see whether closing failed. The handle is marked invalid either way, so the
  // destructor does not close it a second time.
  bool Close() {
    const bool Ok = FileClose(FHandle);
    FHandle = kInvalidHandle;
    return Ok;
  }

 private:
  int32_t FHandle;
};

// Whether FileName can be made a file by writing it: no name, a directory or an existing file
// that may not be written cannot (replacing the latter by rename would bypass its protection).
bool CanCreate(const std::string& FileName) {
  if (FileName.empty() || IsPathDelimiter(FileName.back()) || DirectoryExists(FileName))
    return false;
  return !FileExists(FileName) || access(FileName.c_str(), W_OK) == 0;
}

}  // namespace

std::string ReadFileBytes(const std::string& FileName) {
  const int32_t Handle = FileOpen(FileName);
  if (Handle == kInvalidHandle) throw EFOpenError(FileName);
  HandleCloser Closer(Handle);
  const int64_t Size = FileRemaining(Handle);
  // Must come before the cast below, which would turn a negative size into a huge allocation.
  if (Size < 0) throw EInOutError("Cannot read file " + FileName);
  std::string Bytes(static_cast<size_t>(Size), '\0');
  size_t Done = 0;
  while (Done < Bytes.size()) {
    // The minimum is taken in size_t, before narrowing: 2.5 GiB is asked for as 1, 1 and 0.5 GiB.
    // A short read just leads to another round.
    const int32_t Want = static_cast<int32_t>(std::min<size_t>(Bytes.size() - Done, kChunk));
    const int32_t Got = FileRead(Handle, Bytes.data() + Done, Want);
    if (Got < 0) throw EInOutError("Cannot read file " + FileName);
    if (Got == 0) break;  // the file shrank meanwhile
    Done += static_cast<size_t>(Got);
  }
  Bytes.resize(Done);
  return Bytes;
}

void WriteFileBytes(const std::string& FileName, std::string_view Bytes) {
  if (!CanCreate(FileName)) throw EFCreateError(FileName);
  std::string TempName;
  const int32_t Handle = FileCreateTemp(FileName, TempName);
  if (Handle == kInvalidHandle) throw EFCreateError(FileName);
  HandleCloser Closer(Handle);
  const bool Written = FileWriteAll(Handle, Bytes) && FileSync(Handle);
  // Close stands first so that the handle is closed even after a failed write, and before the
  // rename. A failure of any step skips the rename or follows it, and drops the temporary file.
  if (!Closer.Close() || !Written || !RenameFile(TempName, FileName)) {
    DeleteFile(TempName);
    throw EInOutError("Cannot write file " + FileName);
  }
}
