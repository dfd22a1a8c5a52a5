#include "list_controls.h"
#include "qt_text.h"

TComboBox::TComboBox(QWidget* Parent) : TListControl(Parent) {
  setEditable(false);
  // activated is emitted for the user's choices only.
  connect(this, &QComboBox::activated, this, [this](int) { Fire(OnClick, this); });
}

void TComboBox::AddItem(std::string_view Text) {
  const int Before = currentIndex();
  addItem(ToQString(Text));
  // A combo box selects its first item by itself.
  if (Before == -1 && currentIndex() != -1) setCurrentIndex(-1);
}

void TComboBox::ClearItems() { clear(); }

std::string TComboBox::ItemText(int32_t Index) const {
  return Index >= 0 && Index < count() ? FromQString(itemText(Index)) : std::string();
}

int32_t TComboBox::ItemIndex() const { return currentIndex(); }

void TComboBox::SetItemIndex(int32_t Index) {
  setCurrentIndex(Index >= 0 && Index < count() ? Index : -1);
}
