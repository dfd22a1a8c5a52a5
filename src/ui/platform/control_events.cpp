#include "control_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TShiftState ShiftStateOf(const QInputEvent& Event) {
  TShiftState State = 0;
  const Qt::KeyboardModifiers Keys = Event.modifiers();
  if (Keys & Qt::ShiftModifier) State |= ssShift;
  if (Keys & Qt::AltModifier) State |= ssAlt;
  if (Keys & Qt::ControlModifier) State |= ssCtrl;
  if (const auto* Mouse = dynamic_cast<const QMouseEvent*>(&Event)) {
    const Qt::MouseButtons Buttons = Mouse->buttons();
    if (Buttons & Qt::LeftButton) State |= ssLeft;
    if (Buttons & Qt::RightButton) State |= ssRight;
    if (Buttons & Qt::MiddleButton) State |= ssMiddle;
  }
  return State;
}

TMouseButton MouseButtonOf(const QMouseEvent& Event) {
  switch (Event.button()) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

namespace {

bool IsEnterExitReason(Qt::FocusReason Reason) {
  return Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason &&
         Reason != Qt::MenuBarFocusReason;
}

}  // namespace

void FireFocusChange(const TNotifyEvent& Event, TObject* Sender, const QFocusEvent& Focus) {
  if (IsEnterExitReason(Focus.reason())) Fire(Event, Sender);
}

void FireKeyUp(const TKeyEvent& Event, TObject* Sender, const QKeyEvent& Key) {
  if (Key.isAutoRepeat()) return;
  int Code = Key.key();
  Fire(Event, Sender, Code, ShiftStateOf(Key));
}

void FireMouseUp(const TMouseEvent& Event, TObject* Sender, const QMouseEvent& Mouse) {
  const QPoint At = Mouse.position().toPoint();
  Fire(Event, Sender, MouseButtonOf(Mouse), ShiftStateOf(Mouse), At.x(), At.y());
}
