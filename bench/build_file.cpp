// Whole-process page building, for side-by-side runs with other tools.
//
//   build_file VARS.tsv TEMPLATE OUT
//
// VARS.tsv holds one variable a line, NAME<TAB>TEXT. The variables go into a project store as
// a loaded project holds them ("Var~" + upper-cased name, one text cell each); TEMPLATE is then
// built as Build Page builds the Builder text, with the project reader, and written to OUT.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "dlist.h"
#include "page_builder.h"
#include "project_keys.h"
#include "project_reader.h"
#include "reader.h"
#include "text.h"
#include "text_cell.h"

namespace {

// The whole file, in memory that is not cleared first (as a plain read into a buffer does).
bool ReadWholeFile(const char* path, std::unique_ptr<char[]>& data, size_t& size) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long end = ok ? std::ftell(f) : -1;
  ok = end >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    size = static_cast<size_t>(end);
    data.reset(new char[size + 1]);
    ok = std::fread(data.get(), 1, size, f) == size;
  }
  std::fclose(f);
  return ok;
}

void AddVariables(TDList& store, std::string_view lines) {
  while (!lines.empty()) {
    size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    AddTextEntry(store, ProjectKey(kVarPrefix, AnsiUpperCase(line.substr(0, tab))),
                 CellText(line.substr(tab + 1)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s VARS.tsv TEMPLATE OUT\n", argv[0]);
    return 2;
  }
  std::unique_ptr<char[]> vars, page;
  size_t vars_size = 0, page_size = 0;
  if (!ReadWholeFile(argv[1], vars, vars_size) || !ReadWholeFile(argv[2], page, page_size)) {
    std::perror("read");
    return 1;
  }
  TReader reader(nullptr);
  ConfigureProjectReader(reader);
  TDList store(nullptr);
  store.Separator = kProjectSeparator;
  BindTextCellEvents(store);
  AddVariables(store, std::string_view(vars.get(), vars_size));
  vars.reset();

  const std::string built = BuildPageText(reader, store, std::string_view(page.get(), page_size));

  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr || std::fwrite(built.data(), 1, built.size(), out) != built.size() ||
      std::fclose(out) != 0) {
    std::perror("write");
    return 1;
  }
  return 0;
}
