// The list box (QListWidget) and the drop-down list (read-only QComboBox).
//
// Items are byte strings (qt_text.h). ItemIndex() is the selected item, -1 for none. OnClick
// fires when the user selects an item (mouse, keyboard, wheel), after the selection has
// changed; nothing the program does fires it: SetItemIndex, AddItem and ClearItems change the
// selection silently. AddItem never selects; after ClearItems nothing is selected. The user
// cannot take the selection away once there is one. IndexOfItem finds the first item equal to
// a text without regard to case (SameText), or -1.
#ifndef CORVANE_UI_PLATFORM_LIST_CONTROLS_H_
#define CORVANE_UI_PLATFORM_LIST_CONTROLS_H_

#include <QComboBox>
#include <QListWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "component.h"
#include "control_events.h"
#include "text.h"  // SameText

// What both list controls share over their Qt base TBase (QListWidget, QComboBox).
template <class TBase>
class TListControl : public TBase, public TObject {
 public:
  explicit TListControl(QWidget* Parent = nullptr) : TBase(Parent) {}

  virtual std::string ItemText(int32_t index) const = 0;  // empty outside the items
  int32_t ItemCount() const { return this->count(); }
  int32_t IndexOfItem(std::string_view text) const {
    for (int32_t i = 0; i < ItemCount(); ++i)
      if (SameText(ItemText(i), text)) return i;
    return -1;
  }

  TNotifyEvent OnClick;
};

class TListBox : public TListControl<QListWidget> {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* Parent = nullptr);

  void AddItem(std::string_view text);
  void ClearItems();
  std::string ItemText(int32_t index) const override;

  int32_t ItemIndex() const;
  void SetItemIndex(int32_t index);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  bool program_change_ = false;  // inside a change the program makes
};

class TComboBox : public TListControl<QComboBox> {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* Parent = nullptr);

  void AddItem(std::string_view text);
  void ClearItems();
  std::string ItemText(int32_t index) const override;

  int32_t ItemIndex() const;
  void SetItemIndex(int32_t index);
};

#endif  // CORVANE_UI_PLATFORM_LIST_CONTROLS_H_
