// SafeWrite: the one way the program replaces or creates a file.
//
//   SafeWrite Out(Name, SafeWrite::kKeepBackup);   // throws EFCreateError
//   ... write the new content to Out.Handle() ...
//   Out.Commit();                                   // throws FileError
//
// The content goes to a temporary file beside the target, is synced, and then takes the
// target's name by rename, so that at every instant a complete file stands under that name;
// the folder is synced last. With kKeepBackup an existing file first becomes its backup
// (BackupFileName, in the same folder) by a hard link, or a copy where the file system has
// none, replacing the older backup; when the final rename fails, the older backup is put back.
//
// The target:
//  - a symbolic link is followed to the file it leads to, which gets the content; the link
//    stays a link (the backup lies beside the file that gets the content);
//  - an existing file keeps its permission bits and its owner and group;
//  - it must be a regular file that the process may write, in a folder that exists; anything
//    else fails before any file is touched;
//  - where a rename cannot keep what the file is (more than one hard link, an owner or group
//    the process cannot give a new file, a folder that is not writable), the content is written
//    into the file itself, after the backup copy (then a real copy, with the file's mode and,
//    where allowed, its owner) is complete, and synced; when that fails, the old content is
//    written back.
//
// Leaving the scope without a successful Commit (a failure, an exception of the writer)
// removes the temporary file and leaves the target and its backup as they were. Temporary files
// are named ".cvw-<hash>-<pid>-<n>.tmp", <hash> standing for the target's name, so they are
// short for any name; those that processes which no longer run left for the same target are
// removed by the next write of it. Every failure names the file and the system's reason.
#ifndef CORVANE_RTL_SAFE_WRITE_H_
#define CORVANE_RTL_SAFE_WRITE_H_

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_handle.h"

// Makes a write beyond the file-size limit fail with EFBIG instead of ending the process.
// SafeWrite calls it; the program calls it at its start.
void IgnoreFileSizeSignal();

class SafeWrite {
 public:
  enum BackupMode { kNoBackup, kKeepBackup };

  SafeWrite(const std::string& file_name, BackupMode backup);
  ~SafeWrite();
  SafeWrite(const SafeWrite&) = delete;
  SafeWrite& operator=(const SafeWrite&) = delete;

  // Where the new content goes, from its first byte.
  int32_t Handle() const { return handle_.Get(); }

  // Makes what was written the file's content. Throws FileError; the target and its backup
  // then stay as they were.
  void Commit();

 private:
  // A new file gets the owner (where allowed) and mode of Like, when given.
  SafeWrite(const std::string& file_name, BackupMode backup, const struct stat* like);
  void Prepare();
  bool OpenTemp();
  void BeginInPlace();
  void CommitRename();
  void CommitInPlace();
  void MakeBackup(std::string& kept);
  void WriteBackupCopy(std::string_view bytes) const;
  std::string NewTempName() const;
  void RemoveStaleTemps() const;
  void SyncFolder() const;
  void Abandon();

  std::string name_;  // as given, for messages
  std::string file_;  // the file that gets the content (links followed)
  std::string dir_;   // its folder with a trailing '/', or "" for the current one
  std::string tag_;   // temporary names' part for this file
  BackupMode backup_;
  const struct stat* like_;
  bool exists_ = false;
  struct stat st_ {};
  bool in_place_ = false;
  bool done_ = false;
  std::string temp_;                // rename: the temporary file
  std::optional<std::string> old_;  // in place: the old content, to put back
  FileHandle handle_;
};

#endif  // CORVANE_RTL_SAFE_WRITE_H_
