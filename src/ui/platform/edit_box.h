// TEditBox<TBase>: what the edit boxes share over a Qt text widget TBase (QLineEdit,
// QPlainTextEdit). The concrete box declares Q_OBJECT.
//
// Events. OnEnter and OnExit fire when the focus moves between this box and another control of
// the window (FireFocusChange); when OnExit fires, the window's focusWidget() is already the new
// control. OnKeyUp fires on key release (not autorepeat), OnMouseUp on mouse release
// (TControlEvents). OnSelectionChange fires after every change of the selection, whoever makes
// it (keys, the mouse, the box's own context menu, the program).
//
// Enabled() is the box's own enabled state (not its parents'). Undo, CutToClipboard,
// CopyToClipboard and SelectAll are the widget's own; the box gives the other edit operations.
#ifndef CORVANE_UI_PLATFORM_EDIT_BOX_H_
#define CORVANE_UI_PLATFORM_EDIT_BOX_H_

#include <QObject>

#include "control_events.h"
#include "edit_operations.h"

template <class TBase>
class TEditBox : public TControlEvents<TBase>, public TEditOperations {
 public:
  explicit TEditBox(QWidget* Parent = nullptr) : TControlEvents<TBase>(Parent) {
    QObject::connect(this, &TBase::selectionChanged, this,
                     [this] { Fire(OnSelectionChange, this); });
  }

  bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool value) { this->setEnabled(value); }

  void Undo() override { this->undo(); }
  void CutToClipboard() override { this->cut(); }
  void CopyToClipboard() override { this->copy(); }
  void SelectAll() override { this->selectAll(); }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnSelectionChange;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    TBase::focusInEvent(event);
    FireFocusChange(OnEnter, this, *event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    TBase::focusOutEvent(event);
    FireFocusChange(OnExit, this, *event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    TBase::keyReleaseEvent(event);
    FireKeyUp(OnKeyUp, this, *event);
  }
};

#endif  // CORVANE_UI_PLATFORM_EDIT_BOX_H_
