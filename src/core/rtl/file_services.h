// File services on the program's own 32-bit signed handles.
//
// A handle names one open file; -1 means failure. Reads and writes are buffered behind the
// handle: everyone reading or writing through one handle sees one byte stream in order. A file is
// opened either for reading (FileOpen) or for writing (FileCreate, FileAttach), never both.
// Nothing here throws; every failure is a result.
#ifndef CORVANE_RTL_FILE_SERVICES_H_
#define CORVANE_RTL_FILE_SERVICES_H_

#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t kInvalidHandle = -1;

// Creates Name (or truncates it) for writing. Returns a handle or -1.
int32_t FileCreate(const std::string& name);

// A handle for writing to Descriptor, an open file descriptor that the handle then owns (it is
// closed with the handle, or at once when no handle can be made). Returns a handle or -1.
int32_t FileAttach(int descriptor);

// The descriptor behind Handle, or -1. It stays the handle's: not to be closed.
int FileDescriptor(int32_t handle);

// Opens the regular file Name for reading. Returns a handle, or -1 with errno set: a folder
// (EISDIR) or a pipe, device or socket (ENXIO) is refused before it is opened, and the open
// never blocks.
int32_t FileOpen(const std::string& name);

// Reads up to Count bytes; returns the number read (less than Count only at the end of the
// file), or -1 on an error, a bad handle, a negative Count or a handle open for writing.
int32_t FileRead(int32_t handle, void* buffer, int32_t count);

// Writes Count bytes; returns Count, or -1 on an error (the handle then stays failed: every
// later write, sync and close of it fails too).
int32_t FileWrite(int32_t handle, const void* buffer, int32_t count);

// Writes all of Bytes, in as many FileWrite calls as a 32-bit count needs. True on success.
bool FileWriteAll(int32_t handle, std::string_view bytes);

// Bytes from the read position to the end of a file open for reading; -1 for other handles.
int64_t FileRemaining(int32_t handle);

// Writes out buffered bytes and syncs the file to its storage. True on success.
bool FileSync(int32_t handle);

// Writes out buffered bytes and closes the handle; true when every write reached the file.
// The handle is closed in any case.
bool FileClose(int32_t handle);

// True when Name exists and is not a directory.
bool FileExists(const std::string& name);
// True when Name exists and is a directory.
bool DirectoryExists(const std::string& name);
// Removes the file Name; true on success.
bool DeleteFile(const std::string& name);
// Renames OldName to NewName, replacing a file of that name; true on success.
bool RenameFile(const std::string& old_name, const std::string& new_name);

#endif  // CORVANE_RTL_FILE_SERVICES_H_
