// What opening a project file will find, told before the store is loaded from it.
#ifndef CORVANE_PROJECT_PROJECT_FILE_H_
#define CORVANE_PROJECT_PROJECT_FILE_H_

#include <string>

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
ProjectFileCheck CheckProjectFile(const std::string& FileName, std::string& Reason);

#endif  // CORVANE_PROJECT_PROJECT_FILE_H_
