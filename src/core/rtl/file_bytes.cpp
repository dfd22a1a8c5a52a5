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

constexpr int32_t kChunk = std::numeric_limits<int32_t>::max() / 2 + 1;  // 1 GiB

}  // namespace

std::string ReadFileBytes(const std::string& FileName) {
  const int32_t Handle = FileOpen(FileName);
  if (Handle == kInvalidHandle) throw EFOpenError(FileName);
  FileHandle Closer(Handle);
  const int64_t Size = FileRemaining(Handle);
  if (Size < 0) throw EInOutError("read", FileName, errno);
  std::string Bytes(static_cast<size_t>(Size), '\0');
  size_t Done = 0;
  while (Done < Bytes.size()) {
    const int32_t Want = static_cast<int32_t>(std::min<size_t>(Bytes.size() - Done, kChunk));
    const int32_t Got = FileRead(Handle, Bytes.data() + Done, Want);
    if (Got < 0) throw EInOutError("read", FileName, errno);
    if (Got == 0) break;  // the file shrank meanwhile
    Done += static_cast<size_t>(Got);
  }
  Bytes.resize(Done);
  return Bytes;
}

void WriteFileBytes(const std::string& FileName, std::string_view Bytes) {
  SafeWrite Out(FileName, SafeWrite::kNoBackup);
  if (!FileWriteAll(Out.Handle(), Bytes)) throw EInOutError("write", FileName, errno);
  Out.Commit();
}
