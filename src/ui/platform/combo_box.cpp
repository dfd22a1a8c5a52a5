#include "list_controls.h"
#include "qt_text.h"

TComboBox::TComboBox(QWidget* Parent) : TListControl(Parent) {
  setEditable(false);
  // activated is emitted for the user's choices only.
  connect(this, &QComboBox::activated, this, [this](int) { Fire(OnClick, this); });
}

void TComboBox::AddItem(std::string_view text) {
  const int before = currentIndex();
  addItem(ToQString(text));
  // A combo box selects its first item by itself.
  if (before == -1 && currentIndex() != -1) setCurrentIndex(-1);
}

void TComboBox::ClearItems() { clear(); }

std::string TComboBox::ItemText(int32_t index) const {
  return index >= 0 && index < count() ? FromQString(itemText(index)) : std::string();
}

int32_t TComboBox::ItemIndex() const { return currentIndex(); }

void TComboBox::SetItemIndex(int32_t index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}
