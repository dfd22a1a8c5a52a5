// The single-line edit box over QLineEdit.
//
// Text() and SetText() are bytes (qt_text.h); the box holds texts of any length. OnChange
// fires once after every real change of the text, whoever makes it (typing, the edit
// operations, SetText), and never when the text stays the same. OnEnter, OnExit, OnKeyUp and
// OnMouseUp as for TRxRichEdit (rich_edit.h): enter and exit only for focus moves between
// controls of the window, with focusWidget() already the new control when OnExit fires.
// OnSelectionChange fires after every change of the selection, whoever makes it.
//
// Clipboard: Cut, Copy and a drag put the selected characters on the clipboard as plain text
// only; Paste inserts the clipboard's plain text and does nothing when it holds none.
#ifndef CORVANE_UI_PLATFORM_EDIT_H_
#define CORVANE_UI_PLATFORM_EDIT_H_

#include <QLineEdit>
#include <string>
#include <string_view>

#include "component.h"
#include "control_events.h"
#include "edit_operations.h"

class TEdit : public QLineEdit, public TObject, public TEditOperations {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* Parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view Bytes);

  // The control's own enabled state (not its parents').
  bool Enabled() const;
  void SetEnabled(bool Value);

  void Undo() override;
  void CutToClipboard() override;
  void CopyToClipboard() override;
  void PasteFromClipboard() override;
  void SelectAll() override;
  bool CanUndo() const override;
  int32_t SelLength() const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyUp;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnSelectionChange;

 protected:
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  void TextChanged(const QString& Text);

  QString FLastText;  // the text OnChange last reported
};

#endif  // CORVANE_UI_PLATFORM_EDIT_H_
