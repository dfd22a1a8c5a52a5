// The plain-text form in which Export All writes a page's stored Editor text.
//
// The text ends at its first character 0. It is cut into lines at every CR LF pair, every lone
// CR and every lone LF, and each line is written as its bytes followed by CR LF. A text that
// ends with a line break gives no extra empty line; one that does not still gets its CR LF; an
// empty text gives no bytes. No other byte is changed.
#ifndef CORVANE_PROJECT_EXPORT_LINES_H_
#define CORVANE_PROJECT_EXPORT_LINES_H_

#include <string>
#include <string_view>
#include <vector>

class TDList;

// The lines of Text, without their breaks.
std::vector<std::string> ExportLines(std::string_view text);

// The bytes of the exported file from its lines: every line followed by CR LF.
std::string JoinExportLines(const std::vector<std::string>& lines);

// Makes Path hold exactly Bytes (WriteFileBytes). True on success; false on any failure, which
// leaves an existing file as it was.
bool WriteExportBytes(const std::string& path, std::string_view bytes);

// The output path of page Page (a stored, upper-cased name): MakeFilePath of the text under
// "Page~FNE1~" + Page and the text under "DE1", each taken as "" when the entry is missing or
// has no text cell.
std::string PageOutputPath(const TDList& store, std::string_view page);

#endif  // CORVANE_PROJECT_EXPORT_LINES_H_
