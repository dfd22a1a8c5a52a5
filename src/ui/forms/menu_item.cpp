#include "menu_item.h"

#include <QMenu>

#include "qt_text.h"

TMenuItem* AddMenuItem(QMenu* Menu, std::string_view Name, std::string_view Caption,
                       const QIcon& Picture) {
  auto* Item = new TMenuItem(Menu);
  Item->setObjectName(ToQString(Name));
  Item->setText(ToQString(Caption));
  if (!Picture.isNull()) Item->setIcon(Picture);
  Menu->addAction(Item);
  return Item;
}

TMenuItem* AddMenuSeparator(QMenu* Menu, std::string_view Name) {
  auto* Item = new TMenuItem(Menu);
  Item->setObjectName(ToQString(Name));
  Item->setSeparator(true);
  Menu->addAction(Item);
  return Item;
}
