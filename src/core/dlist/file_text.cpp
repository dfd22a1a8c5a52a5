// WriteString, ReadString and the field helpers of the file form.
#include "file_text.h"

#include <algorithm>
#include <climits>

#include "dlist.h"
#include "file_services.h"

namespace dlist_internal {

namespace {

thread_local FileWatch* innermost = nullptr;

constexpr int32_t kChunk = 1 << 16;

}  // namespace

FileWatch::FileWatch(int32_t Handle)
    : handle_(Handle), left_(FileRemaining(Handle)), outer_(innermost) {
  innermost = this;
}

FileWatch::~FileWatch() { innermost = outer_; }

bool FileWatch::TakeFailed() {
  bool failed = failed_;
  failed_ = false;
  return failed;
}

void FileWatch::Consumed(int32_t Count) {
  if (left_ >= 0 && Count > 0) left_ = std::max<int64_t>(0, left_ - Count);
}

FileWatch* FileWatch::Of(int32_t Handle) {
  for (FileWatch* watch = innermost; watch != nullptr; watch = watch->outer_) {
    if (watch->handle_ == Handle) return watch;
  }
  return nullptr;
}

void ReportFailed(int32_t Handle) {
  if (FileWatch* watch = FileWatch::Of(Handle)) watch->MarkFailed();
}

namespace {

// Upper bound of the bytes left on Handle, or -1 when unknown.
int64_t BytesLeft(int32_t Handle) {
  FileWatch* watch = FileWatch::Of(Handle);
  return watch != nullptr && watch->BytesLeft() >= 0 ? watch->BytesLeft() : FileRemaining(Handle);
}

// FileRead that keeps the watch's bound.
int32_t ReadCounted(int32_t Handle, void* Buffer, int32_t Count) {
  const int32_t n = FileRead(Handle, Buffer, Count);
  if (FileWatch* watch = FileWatch::Of(Handle)) watch->Consumed(n);
  return n;
}

}  // namespace

bool ReadBounded(int32_t Handle, int32_t Count, std::string& Out) {
  Out.clear();
  if (Count <= 0) return true;
  const int64_t remaining = BytesLeft(Handle);
  if (remaining >= 0) {
    if (Count > remaining) return false;
    Out.resize(static_cast<size_t>(Count));
    int32_t n = ReadCounted(Handle, Out.data(), Count);
    Out.resize(static_cast<size_t>(std::max(n, 0)));
    return n == Count;
  }
  // Size unknown: grow with what actually arrives.
  while (static_cast<int32_t>(Out.size()) < Count) {
    const size_t old = Out.size();
    const int32_t want = std::min(kChunk, Count - static_cast<int32_t>(old));
    Out.resize(old + static_cast<size_t>(want));
    int32_t n = ReadCounted(Handle, Out.data() + old, want);
    Out.resize(old + static_cast<size_t>(std::max(n, 0)));
    if (n != want) return false;
  }
  return true;
}

bool ReadInt32(int32_t Handle, int32_t& Value) {
  unsigned char b[4];
  if (ReadCounted(Handle, b, 4) != 4) return false;
  Value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                               static_cast<uint32_t>(b[2]) << 16 |
                               static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool ReadInt32OrEnd(int32_t Handle, int32_t& Value, bool& AtEnd) {
  unsigned char b[4];
  const int32_t n = ReadCounted(Handle, b, 4);
  AtEnd = n >= 0 && n < 4;
  if (n != 4) return false;
  Value = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                               static_cast<uint32_t>(b[2]) << 16 |
                               static_cast<uint32_t>(b[3]) << 24);
  return true;
}

void AppendInt32(std::string& Out, int32_t Value) {
  const uint32_t v = static_cast<uint32_t>(Value);
  const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  Out.append(b, 4);
}

}  // namespace dlist_internal

bool WriteString(int32_t H, std::string_view S) {
  if (S.size() > static_cast<size_t>(INT32_MAX)) {
    dlist_internal::ReportFailed(H);
    return false;
  }
  std::string length;
  dlist_internal::AppendInt32(length, static_cast<int32_t>(S.size()));
  bool ok = FileWrite(H, length.data(), 4) == 4;
  if (!S.empty()) {
    ok = FileWrite(H, S.data(), static_cast<int32_t>(S.size())) == static_cast<int32_t>(S.size()) && ok;
  }
  return ok;
}

bool ReadString(int32_t H, std::string& S) {
  int32_t length = 0;
  bool ok = dlist_internal::ReadInt32(H, length);
  if (ok) {
    ok = dlist_internal::ReadBounded(H, length, S);
  } else {
    S.clear();
  }
  if (!ok) dlist_internal::ReportFailed(H);
  return ok;
}
