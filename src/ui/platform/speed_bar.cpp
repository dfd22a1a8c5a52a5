/*
 * Builds a fixed tool bar from actions and keeps keyboard focus off the bar, its overflow button
 * and the button of each added item.
 */
#include "speed_bar.h"

#include <QToolButton>

#include "qt_text.h"

void TSpeedItem::SetHint(std::string_view hint) {
  const size_t bar = hint.find('|');
  // Without a '|', substr(0, npos) takes the whole hint: "Open" becomes the tool tip and the
  // status tip is empty.
  setToolTip(ToQString(hint.substr(0, bar)));
  setStatusTip(bar == std::string_view::npos ? QString() : ToQString(hint.substr(bar + 1)));
}

TSpeedBar::TSpeedBar(QWidget* Parent) : QToolBar(Parent) {
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(16, 16));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setFocusPolicy(Qt::NoFocus);
  // The button that shows the items that do not fit.
  if (auto* more = findChild<QToolButton*>("qt_toolbar_ext_button"))
    more->setFocusPolicy(Qt::NoFocus);
}

TSpeedItem* TSpeedBar::AddItem(std::string_view name, std::string_view caption,
                               std::string_view hint, const QIcon& picture) {
  auto* item = new TSpeedItem(this);
  item->setObjectName(ToQString(name));
  item->setText(ToQString(caption));
  item->setIcon(picture);
  item->SetHint(hint);
  addAction(item);
  // The tool bar makes the button inside addAction, so this lookup has to come after it.
  if (QWidget* button = widgetForAction(item)) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(ToQString(name) + QStringLiteral("Button"));
  }
  return item;
}

void TSpeedBar::AddGap() { addSeparator(); }
