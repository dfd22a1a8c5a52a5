// WriteString, ReadString and the field helpers of the file form.
#include "file_text.h"

#include <algorithm>
#include <climits>

#include "dlist.h"
#include "file_services.h"

namespace dlist_internal {

namespace {

// Head of this thread's chain of live watches, linked through outer_. The destructor puts the
// previous head back, so watches must end in the reverse order of their creation, and on the
// thread that made them.
thread_local FileWatch* innermost = nullptr;

// With an unknown file size, ReadBounded sizes its buffer at most this far past what has arrived,
// whatever the requested count.
constexpr int32_t kChunk = 1 << 16;

}  // namespace

FileWatch::FileWatch(int32_t handle)
    : handle_(handle), left_(FileRemaining(handle)), outer_(innermost) {
  innermost = this;
}

FileWatch::~FileWatch() { innermost = outer_; }

bool FileWatch::TakeFailed() {
  bool failed = failed_;
  failed_ = false;
  return failed;
}

void FileWatch::Consumed(int32_t count) {
  // An unknown bound stays -1, and a failed read changes nothing. The clamp at 0 keeps a file that
  // grew meanwhile from driving the bound negative, which would read as unknown.
  if (left_ >= 0 && count > 0) left_ = std::max<int64_t>(0, left_ - count);
}

FileWatch* FileWatch::Of(int32_t handle) {
  // The search runs from the inside out, so with nested watches on one handle only the inner one
  // is marked or counted down. The outer bound then stays too high, which an upper bound allows.
  for (FileWatch* watch = innermost; watch != nullptr; watch = watch->outer_) {
    if (watch->handle_ == handle) return watch;
  }
  return nullptr;
}

void ReportFailed(int32_t handle) {
  if (FileWatch* watch = FileWatch::Of(handle)) watch->MarkFailed();
}

namespace {

// Upper bound of the bytes left on Handle, or -1 when unknown.
int64_t BytesLeft(int32_t handle) {
  FileWatch* watch = FileWatch::Of(handle);
  return watch != nullptr && watch->BytesLeft() >= 0 ? watch->BytesLeft() : FileRemaining(handle);
}

// FileRead that keeps the watch's bound.
int32_t ReadCounted(int32_t handle, void* buffer, int32_t count) {
  const int32_t n = FileRead(handle, buffer, count);
  if (FileWatch* watch = FileWatch::Of(handle)) watch->Consumed(n);
  return n;
}

}  // namespace

bool ReadBounded(int32_t handle, int32_t count, std::string& out) {
  out.clear();
  if (count <= 0) return true;
  const int64_t remaining = BytesLeft(handle);
  if (remaining >= 0) {
    // Checked before the resize: a damaged length of 2000000000 with 10 bytes left fails without
    // allocating.
    if (count > remaining) return false;
    out.resize(static_cast<size_t>(count));
    int32_t n = ReadCounted(handle, out.data(), count);
    out.resize(static_cast<size_t>(std::max(n, 0)));
    return n == count;
  }
  // Size unknown: grow with what actually arrives.
  while (static_cast<int32_t>(out.size()) < count) {
    const size_t old = out.size();
    // A count of 150000 is read as 65536, 65536 and 18928 bytes.
    const int32_t want = std::min(kChunk, count - static_cast<int32_t>(old));
    out.resize(old + static_cast<size_t>(want));
    int32_t n = ReadCounted(handle, out.data() + old, want);
    out.resize(old + static_cast<size_t>(std::max(n, 0)));
    if (n != want) return false;
  }
  return true;
}

bool ReadInt32(int32_t handle, int32_t& value) {
  unsigned char b[4];
  if (ReadCounted(handle, b, 4) != 4) return false;
  // Assembled in unsigned arithmetic, so the top byte may set the sign bit and the host's byte
  // order plays no part: 01 02 00 00 gives 513.
  value =
      static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool ReadInt32OrEnd(int32_t handle, int32_t& value, bool& at_end) {
  unsigned char b[4];
  const int32_t n = ReadCounted(handle, b, 4);
  // A negative result is a read error, not the end.
  at_end = n >= 0 && n < 4;
  if (n != 4) return false;
  value =
      static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  return true;
}

void AppendInt32(std::string& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  out.append(b, 4);
}

}  // namespace dlist_internal

bool WriteString(int32_t H, std::string_view s) {
  if (s.size() > static_cast<size_t>(INT32_MAX)) {
    dlist_internal::ReportFailed(H);
    return false;
  }
  std::string length;
  dlist_internal::AppendInt32(length, static_cast<int32_t>(s.size()));
  bool ok = FileWrite(H, length.data(), 4) == 4;
  if (!s.empty()) {
    // The write stands left of &&, so the text is sent even when the length failed.
    ok = FileWrite(H, s.data(), static_cast<int32_t>(s.size())) == static_cast<int32_t>(s.size()) &&
         ok;
  }
  return ok;
}

bool ReadString(int32_t H, std::string& s) {
  int32_t length = 0;
  bool ok = dlist_internal::ReadInt32(H, length);
  if (ok) {
    ok = dlist_internal::ReadBounded(H, length, s);
  } else {
    // ReadInt32 never touches s, so old text would survive a failed length.
    s.clear();
  }
  if (!ok) dlist_internal::ReportFailed(H);
  return ok;
}
