#include "text_cell.h"

#include <memory>

#include "dlist.h"
#include "project_keys.h"

TextCell* TextCellOf(int32_t Structure, void* Properties) {
  return Structure == kTextStructure ? static_cast<TextCell*>(Properties) : nullptr;
}

TextCell* FindTextCell(const TDList& store, std::string_view Key) {
  int32_t structure = 0;
  void* properties = nullptr;
  if (!store.Find(Key, structure, properties)) return nullptr;
  return TextCellOf(structure, properties);
}

TextCell* AddTextEntry(TDList& store, std::string_view Key, CellText text) {
  auto cell = std::make_unique<TextCell>(text.text);
  try {
    store.Add(Key, kTextStructure, cell.get());
  } catch (...) {
    // Add stores the new entry before a throwing dispose handler's exception passes on; only a
    // cell that did not reach the store (no node could be allocated) is still ours to free.
    int32_t structure = 0;
    void* properties = nullptr;
    if (store.Find(Key, structure, properties) && properties == cell.get())
      static_cast<void>(cell.release());  // the store owns it
    throw;
  }
  return cell.release();
}

void DisposeTextCell(int32_t Structure, void* Properties) {
  delete TextCellOf(Structure, Properties);
}

void SaveTextCell(int32_t Structure, void* Properties, int32_t H) {
  if (Structure != kTextStructure) return;
  const TextCell* cell = TextCellOf(Structure, Properties);
  WriteString(H, cell != nullptr ? std::string_view(*cell) : std::string_view());
}

void LoadTextCell(int32_t Structure, void*& Properties, int32_t H) {
  if (Structure != kTextStructure) return;
  auto cell = std::make_unique<TextCell>();
  ReadString(H, *cell);
  // A damaged text is reported to the running load by ReadString; the store then hands the
  // cell back to the dispose event.
  Properties = cell.release();
}

void BindTextCellEvents(TDList& store) {
  store.OnDisposeStructure = [](TObject*, int32_t Structure, void* Properties) {
    DisposeTextCell(Structure, Properties);
  };
  store.OnSaveStructure = [](TObject*, int32_t Structure, void* Properties, int32_t H, int32_t) {
    SaveTextCell(Structure, Properties, H);
  };
  store.OnLoadStructure = [](TObject*, int32_t Structure, void*& Properties, int32_t H, int32_t) {
    LoadTextCell(Structure, Properties, H);
  };
}
