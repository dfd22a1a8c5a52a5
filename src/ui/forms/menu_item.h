// A main-menu item: a QAction named like the item whose OnClick fires when it is triggered (a
// click, its shortcut). A disabled item fires nothing. A separator is an item that fires
// nothing.
#ifndef CORVANE_UI_FORMS_MENU_ITEM_H_
#define CORVANE_UI_FORMS_MENU_ITEM_H_

#include <QAction>
#include <QIcon>
#include <string_view>

#include "component.h"
#include "control_events.h"

class QMenu;

class TMenuItem : public QAction, public TObject {
  Q_OBJECT

 public:
  explicit TMenuItem(QObject* Parent = nullptr);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }

  TNotifyEvent OnClick;
};

// Appends an item named Name with Caption and Picture (none when null) to Menu.
TMenuItem* AddMenuItem(QMenu* Menu, std::string_view Name, std::string_view Caption,
                       const QIcon& Picture = QIcon());
// Appends a separator line named Name to Menu.
TMenuItem* AddMenuSeparator(QMenu* Menu, std::string_view Name);

#endif  // CORVANE_UI_FORMS_MENU_ITEM_H_
