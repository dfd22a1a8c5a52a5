#include <QScopedValueRollback>

#include "list_controls.h"
#include "qt_text.h"

TListBox::TListBox(QWidget* Parent) : TListControl(Parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!FProgramChange) Fire(OnClick, this);
  });
}

void TListBox::AddItem(std::string_view Text) {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  addItem(ToQString(Text));
}

void TListBox::ClearItems() {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  clear();
}

std::string TListBox::ItemText(int32_t Index) const {
  const QListWidgetItem* Entry = item(Index);
  return Entry ? FromQString(Entry->text()) : std::string();
}

int32_t TListBox::ItemIndex() const {
  const QModelIndexList Selected = selectionModel()->selectedRows();
  return Selected.isEmpty() ? -1 : Selected.first().row();
}

void TListBox::SetItemIndex(int32_t Index) {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  if (Index >= 0 && Index < count()) {
    setCurrentRow(Index, QItemSelectionModel::ClearAndSelect);
  } else {
    clearSelection();
    setCurrentRow(-1);
  }
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& Index,
                                                               const QEvent* Event) const {
  QItemSelectionModel::SelectionFlags Command = QListWidget::selectionCommand(Index, Event);
  // A click below the last item, or a Ctrl+click on the selected item, would leave the list
  // without a selection.
  if (!Index.isValid()) return QItemSelectionModel::NoUpdate;
  if (Command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::ClearAndSelect;
  return Command;
}
