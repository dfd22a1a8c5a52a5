/*
 * Lets one Qt signal, itemSelectionChanged, serve both user and program: the program's changes
 * hold program_change_ true around the Qt calls, and the constructor's lambda fires OnClick only
 * while it is false. selectionCommand separately limits what user input can do to the selection.
 */
#include <QScopedValueRollback>

#include "list_controls.h"
#include "qt_text.h"

TListBox::TListBox(QWidget* Parent) : TListControl(Parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!program_change_) Fire(OnClick, this);
  });
}

void TListBox::AddItem(std::string_view text) {
  // The rollback restores the former value rather than false, so a nested change does not end an
  // outer one's silence.
  QScopedValueRollback<bool> program(program_change_, true);
  addItem(ToQString(text));
}

void TListBox::ClearItems() {
  QScopedValueRollback<bool> program(program_change_, true);
  clear();
}

std::string TListBox::ItemText(int32_t index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? FromQString(entry->text()) : std::string();
}

int32_t TListBox::ItemIndex() const {
  // Qt keeps the current row apart from the selection, so a current but unselected row still gives
  // -1.
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int32_t index) {
  QScopedValueRollback<bool> program(program_change_, true);
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    // Any index outside 0 to count() - 1 ends here, with neither a selection nor a current row.
    clearSelection();
    setCurrentRow(-1);
  }
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // A click below the last item, or a Ctrl+click on the selected item, would leave the list
  // without a selection.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::ClearAndSelect;
  return command;
}
