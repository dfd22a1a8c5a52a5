// Whether a project file ends part-way through a record.
//
// The store's LoadFromFile stops quietly at a record that runs past the end of the file and
// keeps what it read before, so a load alone cannot tell a whole project from a cut-short one.
// This walks the file form of a project (format number, then per record: key length, key,
// Structure, and for Structure 1 a text of length and bytes) the way the load reads it.
#ifndef CORVANE_PROJECT_PROJECT_FILE_CHECK_H_
#define CORVANE_PROJECT_PROJECT_FILE_CHECK_H_

#include <cstdint>
#include <string>

// True when loading FileName with MaxFormat would read a format number it accepts and then stop
// inside a record: a key length, key, Structure, text length or text that runs past the end of
// the file. False for a file whose records end exactly at its end, and for one that the load
// reads nothing from (missing, unreadable, shorter than a format number, format above
// MaxFormat). A key length or text length of 0 or less stands for no bytes, as in the load.
bool ProjectFileCutShort(const std::string& FileName, int32_t MaxFormat);

#endif  // CORVANE_PROJECT_PROJECT_FILE_CHECK_H_
