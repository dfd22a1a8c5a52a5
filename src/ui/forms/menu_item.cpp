/*
 * Builds items whose QObject parent is the menu, so they are deleted with it; each is appended
 * below those added before, so the order of calls is the order shown.
 */
#include "menu_item.h"

#include <QMenu>

#include "qt_text.h"

TMenuItem* AddMenuItem(QMenu* menu, std::string_view name, std::string_view caption,
                       const QIcon& picture) {
  auto* item = new TMenuItem(menu);
  item->setObjectName(ToQString(name));
  item->setText(ToQString(caption));
  if (!picture.isNull()) item->setIcon(picture);
  menu->addAction(item);
  return item;
}

TMenuItem* AddMenuSeparator(QMenu* menu, std::string_view name) {
  auto* item = new TMenuItem(menu);
  item->setObjectName(ToQString(name));
  item->setSeparator(true);
  menu->addAction(item);
  return item;
}
