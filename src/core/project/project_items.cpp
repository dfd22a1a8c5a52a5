/*
 * Turns names into store keys and finds, adds or deletes the entries under them. Adding and
 * removing a page walk the same table of prefixes, so a prefix put there takes part in both.
 */
#include "project_items.h"

#include <cstdint>
#include <string_view>

#include "dlist.h"
#include "project_keys.h"
#include "text_cell.h"

namespace {

constexpr std::string_view kPagePrefixes[] = {kBuilderPrefix, kEditorPrefix, kFileNamePrefix};

bool Exists(const TDList& store, std::string_view prefix, std::string_view name) {
  int32_t structure = 0;
  void* properties = nullptr;
  return store.Find(ProjectKey(prefix, name), structure, properties);
}

}  // namespace

bool VariableExists(const TDList& store, std::string_view name) {
  return Exists(store, kVarPrefix, name);
}

bool PageExists(const TDList& store, std::string_view name) {
  return Exists(store, kBuilderPrefix, name);
}

void AddVariable(TDList& store, std::string_view name) {
  AddTextEntry(store, ProjectKey(kVarPrefix, name));
}

void AddPage(TDList& store, std::string_view name) {
  // The table's order puts the Builder entry first, so PageExists turns true before the Editor and
  // file-name entries are there.
  for (std::string_view prefix : kPagePrefixes) AddTextEntry(store, ProjectKey(prefix, name));
}

void RemoveVariable(TDList& store, std::string_view name) {
  store.Delete(ProjectKey(kVarPrefix, name));
}

void RemovePage(TDList& store, std::string_view name) {
  for (std::string_view prefix : kPagePrefixes) store.Delete(ProjectKey(prefix, name));
}
