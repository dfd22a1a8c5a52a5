/*
 * Translates Qt's key, mouse and focus events into the arguments of the controls' event handlers,
 * and filters out focus moves and key releases that should not reach them.
 */
#include "control_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TShiftState ShiftStateOf(const QInputEvent& event) {
  TShiftState state = 0;
  const Qt::KeyboardModifiers keys = event.modifiers();
  if (keys & Qt::ShiftModifier) state |= ssShift;
  if (keys & Qt::AltModifier) state |= ssAlt;
  if (keys & Qt::ControlModifier) state |= ssCtrl;
  // Only mouse events carry buttons. On a release, buttons() no longer holds the button let go, so
  // a left release with Ctrl down gives ssCtrl alone.
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
    const Qt::MouseButtons buttons = mouse->buttons();
    if (buttons & Qt::LeftButton) state |= ssLeft;
    if (buttons & Qt::RightButton) state |= ssRight;
    if (buttons & Qt::MiddleButton) state |= ssMiddle;
  }
  return state;
}

TMouseButton MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

namespace {

// Switching windows, opening a popup or using the menu bar takes focus only for a while, so these
// count as neither enter nor exit.
bool IsEnterExitReason(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

void FireFocusChange(const TNotifyEvent& event, TObject* Sender, const QFocusEvent& focus) {
  if (IsEnterExitReason(focus.reason())) Fire(event, Sender);
}

void FireKeyUp(const TKeyEvent& event, TObject* Sender, const QKeyEvent& Key) {
  // A held key can make Qt send repeated releases; only the final one fires.
  if (Key.isAutoRepeat()) return;
  int code = Key.key();
  Fire(event, Sender, code, ShiftStateOf(Key));
}

void FireMouseUp(const TMouseEvent& event, TObject* Sender, const QMouseEvent& mouse) {
  const QPoint at = mouse.position().toPoint();
  Fire(event, Sender, MouseButtonOf(mouse), ShiftStateOf(mouse), at.x(), at.y());
}
