// The project's key scheme in the project store.
//
// Every key is one of five forms; NAME and PAGE are stored upper-cased and never hold the
// separator, so a key's separator count is fixed by its form:
//   "DE1"                 the general directory           (0 separators)
//   "Var~" + NAME         a variable's text               (1)
//   "Page~M2~" + PAGE     a page's Builder text           (2)
//   "Page~M3~" + PAGE     a page's Editor text            (2)
//   "Page~FNE1~" + PAGE   a page's export file name       (2)
// A page is its three entries, created and removed together.
#ifndef CORVANE_PROJECT_PROJECT_KEYS_H_
#define CORVANE_PROJECT_PROJECT_KEYS_H_

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kProjectSeparator = '~';

inline constexpr std::string_view kVarPrefix = "Var~";
inline constexpr std::string_view kBuilderPrefix = "Page~M2~";
inline constexpr std::string_view kEditorPrefix = "Page~M3~";
inline constexpr std::string_view kFileNamePrefix = "Page~FNE1~";
inline constexpr std::string_view kDirectoryKey = "DE1";
// The most separators a project key holds (a page's keys).
inline constexpr int32_t kProjectKeyLevels = 2;

// The Structure of every entry the workbench creates: its Properties point to a text cell.
inline constexpr int32_t kTextStructure = 1;
// The format number of the project file; also the highest one that is read back.
inline constexpr int32_t kProjectFormat = 1;
// The project file's extension, dot included.
inline constexpr std::string_view kProjectExt = ".cvw";

// Prefix followed by Name, exactly as given (callers upper-case names themselves).
std::string ProjectKey(std::string_view Prefix, std::string_view name);

// The part of Key after its last Separator: the whole key when it holds none, "" when it ends
// in one. ExtractKeyName("Page~M2~MY PAGE", '~') is "MY PAGE".
std::string ExtractKeyName(std::string_view Key, char Separator);

#endif  // CORVANE_PROJECT_PROJECT_KEYS_H_
