#include "speed_bar.h"

#include <QToolButton>

#include "qt_text.h"

void TSpeedItem::SetHint(std::string_view Hint) {
  const size_t Bar = Hint.find('|');
  setToolTip(ToQString(Hint.substr(0, Bar)));
  setStatusTip(Bar == std::string_view::npos ? QString() : ToQString(Hint.substr(Bar + 1)));
}

TSpeedBar::TSpeedBar(QWidget* Parent) : QToolBar(Parent) {
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(16, 16));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setFocusPolicy(Qt::NoFocus);
  // The button that shows the items that do not fit.
  if (auto* More = findChild<QToolButton*>("qt_toolbar_ext_button"))
    More->setFocusPolicy(Qt::NoFocus);
}

TSpeedItem* TSpeedBar::AddItem(std::string_view Name, std::string_view Caption,
                               std::string_view Hint, const QIcon& Picture) {
  auto* Item = new TSpeedItem(this);
  Item->setObjectName(ToQString(Name));
  Item->setText(ToQString(Caption));
  Item->setIcon(Picture);
  Item->SetHint(Hint);
  addAction(Item);
  if (QWidget* Button = widgetForAction(Item)) {
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setObjectName(ToQString(Name) + QStringLiteral("Button"));
  }
  return Item;
}

void TSpeedBar::AddGap() { addSeparator(); }
