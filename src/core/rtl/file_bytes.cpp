/*
 * Reads or writes a whole file as one string, turning failures of the file calls into exceptions.
 */
#include "file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "file_errors.h"
#include "file_handle.h"
#include "file_services.h"
#include "safe_write.h"

namespace {

// FileRead takes an int32_t count, so a 3 GiB file is read in at least three calls.
constexpr int32_t kChunk = std::numeric_limits<int32_t>::max() / 2 + 1;  // 1 GiB

}  // namespace

std::string ReadFileBytes(const std::string& file_name) {
  const int32_t handle = FileOpen(file_name);
  if (handle == kInvalidHandle) throw EFOpenError(file_name);
  FileHandle closer(handle);
  const int64_t size = FileRemaining(handle);
  if (size < 0) throw EInOutError("read", file_name, errno);
  // The size is taken once: bytes added to the file later are not read, and a shorter file is
  // trimmed at the end.
  std::string bytes(static_cast<size_t>(size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const int32_t want = static_cast<int32_t>(std::min<size_t>(bytes.size() - done, kChunk));
    const int32_t got = FileRead(handle, bytes.data() + done, want);
    if (got < 0) throw EInOutError("read", file_name, errno);
    if (got == 0) break;  // the file shrank meanwhile
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void WriteFileBytes(const std::string& file_name, std::string_view bytes) {
  SafeWrite out(file_name, SafeWrite::kNoBackup);
  if (!FileWriteAll(out.Handle(), bytes)) throw EInOutError("write", file_name, errno);
  // Reached only after every byte was written, since a failed write throws first.
  out.Commit();
}
