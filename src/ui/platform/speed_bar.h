// The tool bar: a QToolBar with one command item (command_item.h) per button.
//
// AddItem appends a button named Name (the action's objectName) with a picture and a hint:
// the hint's part before '|' is the tool tip, the part after it the status tip. OnClick fires
// when the button is clicked or the action is triggered; a disabled item fires nothing and is
// drawn greyed. AddGap appends a separator between groups. The bar's buttons never take the
// keyboard focus, so a command runs while the edited box keeps it.
#ifndef CORVANE_UI_PLATFORM_SPEED_BAR_H_
#define CORVANE_UI_PLATFORM_SPEED_BAR_H_

#include <QIcon>
#include <QToolBar>
#include <string>
#include <string_view>

#include "command_item.h"
#include "component.h"

class TSpeedItem : public TCommandItem {
  Q_OBJECT

 public:
  using TCommandItem::TCommandItem;

  // "short|long": the tool tip and the status tip.
  void SetHint(std::string_view hint);
};

class TSpeedBar : public QToolBar, public TObject {
  Q_OBJECT

 public:
  explicit TSpeedBar(QWidget* Parent = nullptr);

  TSpeedItem* AddItem(std::string_view name, std::string_view caption, std::string_view hint,
                      const QIcon& picture);
  void AddGap();
};

#endif  // CORVANE_UI_PLATFORM_SPEED_BAR_H_
