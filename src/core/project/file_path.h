// Output paths and the window caption, as pure functions of names.
#ifndef CORVANE_PROJECT_FILE_PATH_H_
#define CORVANE_PROJECT_FILE_PATH_H_

#include <string>
#include <string_view>

// A page's output path from its file name and the general directory:
//  - FileName unchanged when it is absolute (it begins with '/'), has a drive part (its second
//    character is ':', or it begins with two backslashes) or Dir is empty;
//  - otherwise Dir, then '/' unless Dir already ends in '/' or '\', then FileName without its
//    first character when that is '\' (one character at most is dropped).
// The drive test is kept so that names from projects made on other systems resolve the same.
// A result that is not absolute is relative to the process's current directory.
std::string MakeFilePath(std::string_view file_name, std::string_view dir);

// FileName without its extension: everything before the last '.' that follows the last '/' or
// '\'; unchanged when there is no such '.'.
std::string RemoveFileExt(std::string_view file_name);

// The window caption for a project file name: "Corvane - (NONAME)" when it is empty, else
// "Corvane - " followed by its file-name part without the extension.
std::string ProjectCaption(std::string_view ProjectFileName);

#endif  // CORVANE_PROJECT_FILE_PATH_H_
