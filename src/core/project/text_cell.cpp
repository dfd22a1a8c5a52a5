#include "text_cell.h"

#include <memory>

#include "dlist.h"
#include "project_keys.h"

TTextCell* TextCellOf(int32_t Structure, void* Properties) {
  return Structure == kTextStructure ? static_cast<TTextCell*>(Properties) : nullptr;
}

TTextCell* FindTextCell(const TDList& Store, std::string_view Key) {
  int32_t structure = 0;
  void* properties = nullptr;
  if (!Store.Find(Key, structure, properties)) return nullptr;
  return TextCellOf(structure, properties);
}

TTextCell* AddTextEntry(TDList& Store, std::string_view Key, std::string_view Text) {
  auto cell = std::make_unique<TTextCell>(Text);
  try {
    Store.Add(Key, kTextStructure, cell.get());
  } catch (...) {
    // Add stores the new entry before a throwing dispose handler's exception passes on; only a
    // cell that did not reach the store (no node could be allocated) is still ours to free.
    int32_t structure = 0;
    void* properties = nullptr;
    if (Store.Find(Key, structure, properties) && properties == cell.get()) cell.release();
    throw;
  }
  return cell.release();
}

void DisposeTextCell(int32_t Structure, void* Properties) {
  delete TextCellOf(Structure, Properties);
}

void SaveTextCell(int32_t Structure, void* Properties, int32_t H) {
  if (Structure != kTextStructure) return;
  const TTextCell* cell = TextCellOf(Structure, Properties);
  WriteString(H, cell != nullptr ? std::string_view(*cell) : std::string_view());
}

void LoadTextCell(int32_t Structure, void*& Properties, int32_t H) {
  if (Structure != kTextStructure) return;
  auto cell = std::make_unique<TTextCell>();
  ReadString(H, *cell);
  // A damaged text is reported to the running load by ReadString; the store then hands the
  // cell back to the dispose event.
  Properties = cell.release();
}

void BindTextCellEvents(TDList& Store) {
  Store.OnDisposeStructure = [](TObject*, int32_t Structure, void* Properties) {
    DisposeTextCell(Structure, Properties);
  };
  Store.OnSaveStructure = [](TObject*, int32_t Structure, void* Properties, int32_t H, int32_t) {
    SaveTextCell(Structure, Properties, H);
  };
  Store.OnLoadStructure = [](TObject*, int32_t Structure, void*& Properties, int32_t H, int32_t) {
    LoadTextCell(Structure, Properties, H);
  };
}
