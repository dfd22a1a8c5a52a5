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

bool VariableExists(const TDList& Store, std::string_view Name) {
  return Exists(Store, kVarPrefix, Name);
}

bool PageExists(const TDList& Store, std::string_view Name) {
  return Exists(Store, kBuilderPrefix, Name);
}

void AddVariable(TDList& Store, std::string_view Name) {
  AddTextEntry(Store, ProjectKey(kVarPrefix, Name));
}

void AddPage(TDList& Store, std::string_view Name) {
  for (std::string_view prefix : kPagePrefixes) AddTextEntry(Store, ProjectKey(prefix, Name));
}

void RemoveVariable(TDList& Store, std::string_view Name) {
  Store.Delete(ProjectKey(kVarPrefix, Name));
}

void RemovePage(TDList& Store, std::string_view Name) {
  for (std::string_view prefix : kPagePrefixes) Store.Delete(ProjectKey(prefix, Name));
}
