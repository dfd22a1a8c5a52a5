/*
 * Buffers reads and writes behind small integer handles. Register puts an OpenFile into a shared
 * table and returns its slot number plus one; later calls find it again through Lookup, which
 * turns a bad handle into null. Written bytes wait in the buffer until it would overflow or until
 * FileSync or FileClose flushes them, so an error may show up only there. A failed write marks the
 * handle for good.
 */
#include "file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t kBufferSize = 1 << 16;

struct OpenFile {
  int fd = -1;
  bool writing = false;
  bool failed = false;
  std::unique_ptr<char[]> buffer;  // kBufferSize bytes, left uninitialised
  size_t start = 0;                // reading: first unread byte in buffer
  size_t end = 0;                  // reading: bytes in buffer; writing: bytes pending
};

// The entries are separate heap objects, so a pointer from Lookup stays valid when the vector
// grows.
std::vector<std::unique_ptr<OpenFile>>& Table() {
  static std::vector<std::unique_ptr<OpenFile>> table;
  return table;
}

OpenFile* Lookup(int32_t handle) {
  auto& table = Table();
  if (handle < 1 || static_cast<size_t>(handle) > table.size()) return nullptr;
  return table[handle - 1].get();
}

// Takes the lowest free slot, so a closed handle's number is used again: with 1 to 3 open, closing
// 2 makes the next handle 2.
int32_t Register(int fd, bool writing) {
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->writing = writing;
  file->buffer.reset(new char[kBufferSize]);
  auto& table = Table();
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i]) {
      table[i] = std::move(file);
      return static_cast<int32_t>(i + 1);
    }
  }
  if (table.size() >= 0x7FFFFFFE) {
    ::close(fd);
    return kInvalidHandle;
  }
  table.push_back(std::move(file));
  return static_cast<int32_t>(table.size());
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data; the loop goes on with the rest.
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

ssize_t ReadSome(int fd, char* data, size_t size) {
  for (;;) {
    ssize_t n = ::read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    return n;
  }
}

bool Flush(OpenFile& file) {
  if (!file.writing || file.failed) return !file.failed;
  if (file.end > 0 && !WriteAll(file.fd, file.buffer.get(), file.end)) file.failed = true;
  // Emptied after a failure too: the pending bytes are dropped, and the failed mark stops later
  // calls from writing after the gap.
  file.end = 0;
  return !file.failed;
}

}  // namespace

int32_t FileCreate(const std::string& name) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return fd < 0 ? kInvalidHandle : Register(fd, true);
}

int32_t FileAttach(int descriptor) {
  return descriptor < 0 ? kInvalidHandle : Register(descriptor, true);
}

// Bytes still in the buffer have not reached this descriptor; sync the handle before using its
// position or size.
int FileDescriptor(int32_t handle) {
  OpenFile* file = Lookup(handle);
  return file == nullptr ? -1 : file->fd;
}

int32_t FileOpen(const std::string& name) {
  // Only a regular file is opened. The type is checked before the open, so no device is ever
  // opened, and again on the open file; O_NONBLOCK keeps a FIFO put in its place meanwhile from
  // blocking the open.
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return kInvalidHandle;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    return kInvalidHandle;
  }
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return kInvalidHandle;
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    // Saved before close can change errno. If fstat failed, st still holds the regular type from
    // the first stat, so errno is kept.
    const int error = S_ISREG(st.st_mode) ? errno : ENXIO;
    ::close(fd);
    errno = error;
    return kInvalidHandle;
  }
  return Register(fd, false);
}

int32_t FileRead(int32_t handle, void* buffer, int32_t count) {
  OpenFile* file = Lookup(handle);
  if (file == nullptr || file->writing || count < 0) return -1;
  char* out = static_cast<char*>(buffer);
  size_t wanted = static_cast<size_t>(count);
  size_t done = 0;
  while (done < wanted) {
    if (file->start < file->end) {
      size_t n = std::min(wanted - done, file->end - file->start);
      std::memcpy(out + done, file->buffer.get() + file->start, n);
      file->start += n;
      done += n;
      continue;
    }
    ssize_t n;
    // Large requests skip the buffer, which is empty at this point. If a request for 100,000 bytes
    // gets 65,536 directly, the other 34,464 come through the buffer.
    if (wanted - done >= kBufferSize) {
      n = ReadSome(file->fd, out + done, wanted - done);
      if (n > 0) done += static_cast<size_t>(n);
    } else {
      n = ReadSome(file->fd, file->buffer.get(), kBufferSize);
      file->start = 0;
      file->end = n > 0 ? static_cast<size_t>(n) : 0;
    }
    if (n < 0) return done > 0 ? static_cast<int32_t>(done) : -1;
    if (n == 0) break;
  }
  return static_cast<int32_t>(done);
}

int32_t FileWrite(int32_t handle, const void* buffer, int32_t count) {
  OpenFile* file = Lookup(handle);
  if (file == nullptr || !file->writing || file->failed || count < 0) return -1;
  const char* data = static_cast<const char*>(buffer);
  size_t size = static_cast<size_t>(count);
  // With 65,000 bytes pending, 1,000 more would pass 65,536: the pending ones go out first, which
  // keeps the order, and the new ones start the emptied buffer.
  if (file->end + size > kBufferSize) {
    if (!Flush(*file)) return -1;
    if (size >= kBufferSize) {
      if (!WriteAll(file->fd, data, size)) {
        file->failed = true;
        return -1;
      }
      return count;
    }
  }
  std::memcpy(file->buffer.get() + file->end, data, size);
  file->end += size;
  return count;
}

bool FileWriteAll(int32_t handle, std::string_view bytes) {
  constexpr size_t kMaxCount = size_t{1} << 30;
  while (!bytes.empty()) {
    const int32_t count = static_cast<int32_t>(std::min(bytes.size(), kMaxCount));
    if (FileWrite(handle, bytes.data(), count) != count) return false;
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

int64_t FileRemaining(int32_t handle) {
  OpenFile* file = Lookup(handle);
  if (file == nullptr || file->writing) return -1;
  struct stat st;
  if (::fstat(file->fd, &st) != 0) return -1;
  off_t pos = ::lseek(file->fd, 0, SEEK_CUR);
  if (pos < 0) return -1;
  // The descriptor is ahead of the caller by the unread buffer. In a 100,000-byte file, reading 10
  // bytes may leave it at 65,536 with 65,526 unread: 34,464 + 65,526 = 99,990. A file that shrank
  // meanwhile gives 0.
  int64_t rest =
      static_cast<int64_t>(st.st_size) - pos + static_cast<int64_t>(file->end - file->start);
  return rest < 0 ? 0 : rest;
}

bool FileSync(int32_t handle) {
  OpenFile* file = Lookup(handle);
  if (file == nullptr) return false;
  if (!Flush(*file)) return false;
  // Marks the handle, so that a later FileClose reports the failed sync as well.
  if (file->writing && ::fsync(file->fd) != 0) file->failed = true;
  return !file->failed;
}

bool FileClose(int32_t handle) {
  OpenFile* file = Lookup(handle);
  if (file == nullptr) return false;
  bool ok = Flush(*file);
  // A close error counts only for writing, where it can mean lost data.
  if (::close(file->fd) != 0 && file->writing) ok = false;
  Table()[handle - 1].reset();
  return ok;
}

// stat follows links, so a link to a missing file counts as absent, while a pipe or device counts
// as existing.
bool FileExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes a symbolic link itself, not the file it leads to.
bool DeleteFile(const std::string& name) { return ::unlink(name.c_str()) == 0; }

bool RenameFile(const std::string& old_name, const std::string& new_name) {
  return ::rename(old_name.c_str(), new_name.c_str()) == 0;
}
