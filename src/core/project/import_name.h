// The file name an imported file gets as a page's file name.
#ifndef CORVANE_PROJECT_IMPORT_NAME_H_
#define CORVANE_PROJECT_IMPORT_NAME_H_

#include <string>
#include <string_view>

// Name made relative to the general directory Dir when the file lies in it: when Dir is not
// empty, Name begins with Dir, and either Dir ends in '/' or '\' or the character of Name right
// after Dir is one, the result is the rest of Name after Dir and the separators that follow it,
// so it never begins with one; otherwise Name whole. File names compare case-sensitively, as
// the file system does. MakeFilePath(result, Dir) names the file Name names.
std::string ShortenImportName(std::string_view name, std::string_view dir);

#endif  // CORVANE_PROJECT_IMPORT_NAME_H_
