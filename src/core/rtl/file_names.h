// File-name parts.
//
// Both '/' and '\' separate directories when a name is split, so names written on other systems
// split the same; this program writes '/'. There are no drives. The extension is the part from
// the last '.' after the last separator, dot included ("" when there is none).
#ifndef CORVANE_RTL_FILE_NAMES_H_
#define CORVANE_RTL_FILE_NAMES_H_

#include <string>
#include <string_view>

constexpr char kPathDelim = '/';

bool IsPathDelimiter(char C);

// The directory part, up to and including the last separator ("" when there is none).
std::string ExtractFilePath(std::string_view file_name);
// The part after the last separator.
std::string ExtractFileName(std::string_view file_name);
// The extension with its dot, or "".
std::string ExtractFileExt(std::string_view file_name);
// FileName with its extension replaced by Extension (which carries its own dot, or is "").
std::string ChangeFileExt(std::string_view file_name, std::string_view extension);
// The backup name of a file: its directory part, "Backup of ", then its name part.
std::string BackupFileName(std::string_view file_name);

#endif  // CORVANE_RTL_FILE_NAMES_H_
