// The project file: what opening one will find, told before the store is loaded from it; the
// project extension in its name; the entries a save writes.
#ifndef CORVANE_PROJECT_PROJECT_FILE_H_
#define CORVANE_PROJECT_PROJECT_FILE_H_

#include <string>
#include <string_view>

class TDList;

enum class ProjectFileCheck {
  kLoad,     // a regular file that may be read, of format kProjectFormat or older
  kNew,      // no file of that name: the name of a new, empty project
  kRefused,  // an existing file that cannot be read as a project: it must not be replaced
};

// Checks FileName for opening as a project. For kRefused, Reason says why, as words that can
// follow a colon: those of CheckReadable (a folder, a pipe, a device, no read right, a dangling
// link, ...) or, for a newer format, "it has the format number N; this version of Corvane
// reads format numbers up to 1". A file shorter than a format number is loaded (it yields an
// empty project). Reason is left alone otherwise.
ProjectFileCheck CheckProjectFile(const std::string& file_name, std::string& reason);

// FileName, followed by kProjectExt when it has no extension (no '.' after its last separator).
std::string WithProjectExtension(std::string_view file_name);

// The file that the name Name given on the command line opens: Name itself when it has an
// extension or names an existing file, else Name with kProjectExt.
std::string ProjectFileToOpen(const std::string& name);

// Sets Store's range to what a save writes: every key of levels 0 to kProjectKeyLevels. Deeper
// keys (only a file written elsewhere holds them) stay in the store but are not saved.
void SetSaveRange(TDList& store);

#endif  // CORVANE_PROJECT_PROJECT_FILE_H_
