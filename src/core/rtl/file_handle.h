// FileHandle: owns a handle of the file services and closes it on every path.
#ifndef CORVANE_RTL_FILE_HANDLE_H_
#define CORVANE_RTL_FILE_HANDLE_H_

#include <cstdint>

#include "file_services.h"

class FileHandle {
 public:
  explicit FileHandle(int32_t handle = kInvalidHandle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Closes the handle held, then owns Handle.
  void Reset(int32_t handle) {
    Close();
    handle_ = handle;
  }

  int32_t Get() const { return handle_; }
  bool IsOpen() const { return handle_ != kInvalidHandle; }

  // Closes the handle now; true when every write reached the file (FileClose). False when
  // nothing was open.
  bool Close() {
    if (handle_ == kInvalidHandle) return false;
    const int32_t handle = handle_;
    handle_ = kInvalidHandle;
    return FileClose(handle);
  }

 private:
  int32_t handle_;
};

#endif  // CORVANE_RTL_FILE_HANDLE_H_
