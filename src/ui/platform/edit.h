// The single-line edit box over QLineEdit.
//
// Text() and SetText() are bytes (qt_text.h); the box holds texts of any length. OnChange
// fires once after every real change of the text, whoever makes it (typing, the edit
// operations, SetText), and never when the text stays the same. The other events, the enabled
// state and the edit operations as for every edit box (edit_box.h).
//
// Clipboard: Cut, Copy and a drag put the selected characters on the clipboard as plain text
// only; Paste inserts the clipboard's plain text and does nothing when it holds none.
#ifndef CORVANE_UI_PLATFORM_EDIT_H_
#define CORVANE_UI_PLATFORM_EDIT_H_

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "edit_box.h"

class QIcon;

class TEdit : public TEditBox<QLineEdit> {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* Parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view bytes);

  void PasteFromClipboard() override;
  bool CanUndo() const override;
  int32_t SelLength() const override;

  TNotifyEvent OnChange;

 protected:
  // Adds the browse button: a QAction named "Browse" at the box's end, tool tip "Browse",
  // that never takes the focus and runs Browse through the handler guard.
  void AddBrowseButton(const QIcon& icon, std::function<void()> browse);

 private:
  void TextChanged(const QString& text);

  QString last_text_;  // the text OnChange last reported
};

#endif  // CORVANE_UI_PLATFORM_EDIT_H_
