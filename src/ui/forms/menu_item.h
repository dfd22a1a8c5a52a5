// A main-menu item: a command item (command_item.h) named like the item. A separator is an
// item that fires nothing.
#ifndef CORVANE_UI_FORMS_MENU_ITEM_H_
#define CORVANE_UI_FORMS_MENU_ITEM_H_

#include <QIcon>
#include <string_view>

#include "command_item.h"

class QMenu;

class TMenuItem : public TCommandItem {
  Q_OBJECT

 public:
  using TCommandItem::TCommandItem;
};

// Appends an item named Name with Caption and Picture (none when null) to Menu.
TMenuItem* AddMenuItem(QMenu* menu, std::string_view name, std::string_view caption,
                       const QIcon& picture = QIcon());
// Appends a separator line named Name to Menu.
TMenuItem* AddMenuSeparator(QMenu* menu, std::string_view name);

#endif  // CORVANE_UI_FORMS_MENU_ITEM_H_
