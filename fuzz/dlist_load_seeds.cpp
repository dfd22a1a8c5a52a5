// Writes the seed projects of dlist_load_fuzz into the directory given as the only argument
// (fuzz/seeds/dlist_load_fuzz), through the store's own save with the workbench's keys and text
// cells: names upper-cased, texts with LF line breaks as the window's boxes give them.
//   build-fuzz/fuzz/dlist_load_seeds fuzz/seeds/dlist_load_fuzz
#include <cstdio>
#include <string>
#include <string_view>

#include "dlist.h"
#include "project_file.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

struct Page {
  std::string_view Name;
  std::string_view builder;
  std::string_view editor;
  std::string_view FileName;
};

void AddVariable(TDList& store, std::string_view name, std::string_view text) {
  AddTextEntry(store, ProjectKey(kVarPrefix, name), CellText(text));
}

void AddPage(TDList& store, const Page& page) {
  AddTextEntry(store, ProjectKey(kBuilderPrefix, page.Name), CellText(page.builder));
  AddTextEntry(store, ProjectKey(kEditorPrefix, page.Name), CellText(page.editor));
  AddTextEntry(store, ProjectKey(kFileNamePrefix, page.Name), CellText(page.FileName));
}

// Saves every key as the workbench does; an earlier file of that name and its backup go first.
void Save(TDList& store, const std::string& dir, const std::string& name) {
  const std::string file = dir + "/" + name;
  std::remove(file.c_str());
  SetSaveRange(store);
  store.SaveToFile(file, kProjectFormat);
  std::remove(BackupFileName(file).c_str());
}

void SmallSite(TDList& store) {
  AddTextEntry(store, kDirectoryKey, CellText("/home/ann/site"));
  AddVariable(store, "TITLE", "Caf\xC3\xA9 Zo\xC3\xAB");
  AddVariable(store, "FOOTER", "<p>\xC2\xA9 2026 \xE2\x80\x94 all rights reserved</p>\n");
  AddVariable(store, "MENU",
              "<a href=\"index.html\">Home</a>\n<a href=\"about/team.html\">Team</a>");
  AddPage(store, {"INDEX", "<h1>%TITLE%</h1>\n%MENU%\n<p>Welcome!</p>\n%FOOTER%",
                  "<h1>Caf\xC3\xA9 Zo\xC3\xAB</h1>\n<a href=\"index.html\">Home</a>\n"
                  "<a href=\"about/team.html\">Team</a>\n<p>Welcome!</p>\n"
                  "<p>\xC2\xA9 2026 \xE2\x80\x94 all rights reserved</p>\n",
                  "index.html"});
  AddPage(store,
          {"ABOUT US", "<h1>%title%</h1>\n%MISSING% 100% sure %FOOTER", "", "about/team.html"});
}

// Keys a window never writes but a file may hold: empty texts, a name with a blank and
// accents, an entry without a text cell, Windows line breaks, a drive-letter file name.
void OddEntries(TDList& store) {
  AddTextEntry(store, kDirectoryKey, CellText("C:\\Web\\out"));
  AddVariable(store, "EMPTY", "");
  AddVariable(store, "ZO\xC3\x8B NAME", "line one\r\nline two\r\n\ttabbed");
  AddVariable(store, "%", "%%");
  store.Add(ProjectKey(kVarPrefix, "NO CELL"), 2, nullptr);
  AddPage(store, {"P", "%EMPTY%%ZO\xC3\x8B NAME%", "", "D:\\pages\\p.htm"});
}

// A site of many variables and pages, larger than one fuzz input of the other targets.
void LargeSite(TDList& store) {
  AddTextEntry(store, kDirectoryKey, CellText("/srv/www/large"));
  std::string builder;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "VAR" + std::to_string(i);
    AddVariable(store, name,
                "Text of variable " + std::to_string(i) + " with %VAR" + std::to_string(i + 1) +
                    "% inside\n");
    builder += "%" + name + "%\n";
  }
  for (int i = 0; i < 20; ++i) {
    const std::string name = "PAGE " + std::to_string(i);
    const std::string file =
        "section" + std::to_string(i % 4) + "/page" + std::to_string(i) + ".html";
    AddPage(store, {name, builder, "", file});
  }
}

// One variable with a name of a thousand characters: each character of a key is a node.
void LongName(TDList& store) {
  AddVariable(store, std::string(1000, 'N'), "long");
  AddVariable(store, "SHORT", "short");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const struct {
    const char* Name;
    void (*fill)(TDList&);
  } seeds[] = {
      {"empty.cvw", [](TDList&) {}}, {"small_site.cvw", SmallSite}, {"odd_entries.cvw", OddEntries},
      {"large_site.cvw", LargeSite}, {"long_name.cvw", LongName},
  };
  for (const auto& seed : seeds) {
    TDList store(nullptr);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    seed.fill(store);
    Save(store, dir, seed.Name);
  }
  return 0;
}
