// Event types shared by the controls, the Qt event facts they are built from, and the mixin
// TControlEvents that gives a Qt widget the mouse-up event every control has.
//
// Every event is a std::function whose first parameter is the firing control (as TObject*); an
// event fires only when it is bound, and always through Fire, which keeps an exception that
// leaves the handler from crossing Qt's code (handler_guard.h).
#ifndef CORVANE_UI_PLATFORM_CONTROL_EVENTS_H_
#define CORVANE_UI_PLATFORM_CONTROL_EVENTS_H_

#include <Qt>
#include <cstdint>
#include <functional>
#include <utility>

#include "component.h"
#include "handler_guard.h"

class QFocusEvent;
class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// A set of the keys and buttons held during an input event.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the Qt key code.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState shift)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y)>;

// Fires Event(Args...) when it is bound. False when the handler failed (its exception was
// shown and went no further).
template <class TEvent, class... TArgs>
bool Fire(const TEvent& event, TArgs&&... args) {
  if (!event) return true;
  return RunHandler([&] { event(std::forward<TArgs>(args)...); });
}

// The modifier keys and mouse buttons of Event.
TShiftState ShiftStateOf(const QInputEvent& event);
// The button that Event reports (left for anything that is not right or middle).
TMouseButton MouseButtonOf(const QMouseEvent& event);

// The enter or exit event (Event) for a focus change. A change because another window, a
// dialog, a popup or the menu bar took or gave back the focus is neither: the window's active
// control stays what it was, and nothing fires.
void FireFocusChange(const TNotifyEvent& event, TObject* Sender, const QFocusEvent& focus);
// The key-up event for a key release (autorepeat releases are no key-up) and the mouse-up event
// for a mouse release; each fires only when bound.
void FireKeyUp(const TKeyEvent& event, TObject* Sender, const QKeyEvent& Key);
void FireMouseUp(const TMouseEvent& event, TObject* Sender, const QMouseEvent& mouse);

// A Qt widget TBase as a control of the window: a TObject whose OnMouseUp fires after the
// widget's own handling of each mouse release. The concrete control declares Q_OBJECT.
template <class TBase>
class TControlEvents : public TBase, public TObject {
 public:
  explicit TControlEvents(QWidget* Parent = nullptr) : TBase(Parent) {}

  TMouseEvent OnMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    TBase::mouseReleaseEvent(event);
    FireMouseUp(OnMouseUp, this, *event);
  }
};

#endif  // CORVANE_UI_PLATFORM_CONTROL_EVENTS_H_
