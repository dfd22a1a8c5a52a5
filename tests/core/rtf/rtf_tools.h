// Helpers for the tests that check the RTF module against other programs.
#ifndef CORVANE_TESTS_CORE_RTF_RTF_TOOLS_H_
#define CORVANE_TESTS_CORE_RTF_RTF_TOOLS_H_

#include <unistd.h>

#include <cstdlib>
#include <string>

// True when an executable file named program stands in a folder of PATH.
inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  const std::string dirs(path);
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

#endif  // CORVANE_TESTS_CORE_RTF_RTF_TOOLS_H_
