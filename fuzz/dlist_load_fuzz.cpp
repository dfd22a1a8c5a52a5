// LoadFromFile on arbitrary bytes, with the workbench's handlers: a text cell per entry of
// Structure 1, read with ReadString and freed on dispose. No crash, no leak, no allocation
// beyond what the file holds.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dlist.h"
#include "file_services.h"
#include "text_cell.h"

namespace {

void BindCells(TDList& list) {
  list.Separator = '~';
  BindTextCellEvents(list);
}

// A directory of this run, removed at exit. Plain storage: it must outlive static destructors.
char dir[32];
char input[48];

void RemoveInput() {
  std::remove(input);
  std::remove(dir);
}

const char* Input() {
  if (dir[0] == '\0') {
    std::strcpy(dir, "/tmp/dlist-fuzz-XXXXXX");
    if (::mkdtemp(dir) == nullptr) std::abort();
    std::snprintf(input, sizeof input, "%s/in.cvw", dir);
    std::atexit(RemoveInput);
  }
  return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = Input();
  FILE* f = std::fopen(in.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  TDList list(nullptr);
  BindCells(list);
  list.LoadFromFile(in, 1);
  // Walk what was loaded, as the workbench's lists do.
  list.SetRange("", INT32_MIN, INT32_MAX);
  list.ForEach();
  return 0;
}
