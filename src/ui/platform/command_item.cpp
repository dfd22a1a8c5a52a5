/*
 * Relays triggered to OnClick, read at that moment, so handlers can be bound later.
 */
#include "command_item.h"

TCommandItem::TCommandItem(QObject* Parent) : QAction(Parent) {
  connect(this, &QAction::triggered, this, [this] { Fire(OnClick, this); });
}
