// TCommandItem: what a main-menu item and a tool-bar item share, a QAction whose OnClick fires
// when it is triggered (a click, its shortcut). A disabled item fires nothing.
#ifndef CORVANE_UI_PLATFORM_COMMAND_ITEM_H_
#define CORVANE_UI_PLATFORM_COMMAND_ITEM_H_

#include <QAction>

#include "component.h"
#include "control_events.h"

class TCommandItem : public QAction, public TObject {
  Q_OBJECT

 public:
  explicit TCommandItem(QObject* Parent = nullptr);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool value) { setEnabled(value); }

  TNotifyEvent OnClick;
};

#endif  // CORVANE_UI_PLATFORM_COMMAND_ITEM_H_
