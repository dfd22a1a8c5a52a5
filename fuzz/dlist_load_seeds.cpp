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

struct TPage {
  std::string_view Name;
  std::string_view Builder;
  std::string_view Editor;
  std::string_view FileName;
};

void AddVariable(TDList& Store, std::string_view Name, std::string_view Text) {
  AddTextEntry(Store, ProjectKey(kVarPrefix, Name), Text);
}

void AddPage(TDList& Store, const TPage& Page) {
  AddTextEntry(Store, ProjectKey(kBuilderPrefix, Page.Name), Page.Builder);
  AddTextEntry(Store, ProjectKey(kEditorPrefix, Page.Name), Page.Editor);
  AddTextEntry(Store, ProjectKey(kFileNamePrefix, Page.Name), Page.FileName);
}

// Saves every key as the workbench does; an earlier file of that name and its backup go first.
void Save(TDList& Store, const std::string& Dir, const std::string& Name) {
  const std::string file = Dir + "/" + Name;
  std::remove(file.c_str());
  SetSaveRange(Store);
  Store.SaveToFile(file, kProjectFormat);
  std::remove(BackupFileName(file).c_str());
}

void SmallSite(TDList& Store) {
  AddTextEntry(Store, kDirectoryKey, "/home/ann/site");
  AddVariable(Store, "TITLE", "Caf\xC3\xA9 Zo\xC3\xAB");
  AddVariable(Store, "FOOTER", "<p>\xC2\xA9 2026 \xE2\x80\x94 all rights reserved</p>\n");
  AddVariable(Store, "MENU", "<a href=\"index.html\">Home</a>\n<a href=\"about/team.html\">Team</a>");
  AddPage(Store, {"INDEX",
                  "<h1>%TITLE%</h1>\n%MENU%\n<p>Welcome!</p>\n%FOOTER%",
                  "<h1>Caf\xC3\xA9 Zo\xC3\xAB</h1>\n<a href=\"index.html\">Home</a>\n"
                  "<a href=\"about/team.html\">Team</a>\n<p>Welcome!</p>\n"
                  "<p>\xC2\xA9 2026 \xE2\x80\x94 all rights reserved</p>\n",
                  "index.html"});
  AddPage(Store, {"ABOUT US", "<h1>%title%</h1>\n%MISSING% 100% sure %FOOTER", "", "about/team.html"});
}

// Keys a window never writes but a file may hold: empty texts, a name with a blank and
// accents, an entry without a text cell, Windows line breaks, a drive-letter file name.
void OddEntries(TDList& Store) {
  AddTextEntry(Store, kDirectoryKey, "C:\\Web\\out");
  AddVariable(Store, "EMPTY", "");
  AddVariable(Store, "ZO\xC3\x8B NAME", "line one\r\nline two\r\n\ttabbed");
  AddVariable(Store, "%", "%%");
  Store.Add(ProjectKey(kVarPrefix, "NO CELL"), 2, nullptr);
  AddPage(Store, {"P", "%EMPTY%%ZO\xC3\x8B NAME%", "", "D:\\pages\\p.htm"});
}

// A site of many variables and pages, larger than one fuzz input of the other targets.
void LargeSite(TDList& Store) {
  AddTextEntry(Store, kDirectoryKey, "/srv/www/large");
  std::string builder;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "VAR" + std::to_string(i);
    AddVariable(Store, name, "Text of variable " + std::to_string(i) + " with %VAR" +
                                 std::to_string(i + 1) + "% inside\n");
    builder += "%" + name + "%\n";
  }
  for (int i = 0; i < 20; ++i) {
    const std::string name = "PAGE " + std::to_string(i);
    const std::string file = "section" + std::to_string(i % 4) + "/page" + std::to_string(i) +
                             ".html";
    AddPage(Store, {name, builder, "", file});
  }
}

// One variable with a name of a thousand characters: each character of a key is a node.
void LongName(TDList& Store) {
  AddVariable(Store, std::string(1000, 'N'), "long");
  AddVariable(Store, "SHORT", "short");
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
    void (*Fill)(TDList&);
  } seeds[] = {
      {"empty.cvw", [](TDList&) {}},
      {"small_site.cvw", SmallSite},
      {"odd_entries.cvw", OddEntries},
      {"large_site.cvw", LargeSite},
      {"long_name.cvw", LongName},
  };
  for (const auto& seed : seeds) {
    TDList store(nullptr);
    store.Separator = kProjectSeparator;
    BindTextCellEvents(store);
    seed.Fill(store);
    Save(store, dir, seed.Name);
  }
  return 0;
}
