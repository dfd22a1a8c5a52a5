// The rich-edit box in plain-text mode: a multi-line text box over QPlainTextEdit, without
// word wrap, in the fixed-pitch font.
//
// Text. SetText takes bytes (UTF-8; other bytes are kept, see qt_text.h). The box shows LF,
// CR LF and a lone CR each as one line break. Text() returns the bytes exactly as last set (or
// loaded) whenever the box's content is what SetText showed, also after edits that were undone
// or typed away again; once the content differs, Text() is the content with LF line breaks. So
// a text that the user did not change comes back byte for byte, CR LF included. Every line
// break typed is an LF (Shift+Enter's too).
//
// Events. OnChange fires once after every change of the text: typing, the edit operations,
// SetText and LoadFromFile. SetText and LoadFromFile fire it only when the new bytes differ
// from Text(); setting the same text changes and fires nothing. The other events, the enabled
// state and the edit operations as for every edit box (edit_box.h).
//
// Clipboard. Cut, Copy and a drag put exactly the selected characters on the clipboard as plain
// text and nothing else (a line break as LF; no-break spaces, U+2028 and the lone surrogates of
// bytes that are no UTF-8 stay what they are); Paste and a drop insert the source's plain text
// only (QPlainTextEdit takes no rich text) and nothing when it holds none.
//
// Files. SaveToFile writes Text() as it is, or as an RTF document when the file's extension is
// "rtf" in any case; LoadFromFile reads a file the same way (an RTF document's text) and sets it
// as the text. Both throw (file_errors.h) on failure and then leave the box as it was.
#ifndef CORVANE_UI_PLATFORM_RICH_EDIT_H_
#define CORVANE_UI_PLATFORM_RICH_EDIT_H_

#include <QPlainTextEdit>
#include <string>
#include <string_view>

#include "edit_box.h"

class TRxRichEdit : public TEditBox<QPlainTextEdit> {
  Q_OBJECT

 public:
  explicit TRxRichEdit(QWidget* Parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view bytes);

  void PasteFromClipboard() override;
  bool CanUndo() const override;
  int32_t SelLength() const override;

  void SaveToFile(const std::string& file_name) const;
  void LoadFromFile(const std::string& file_name);

  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void ContentChanged();
  // The document's content as bytes, line breaks as LF.
  std::string DocumentText() const;
  // The selected characters, line breaks as LF.
  QString SelectedText() const;

  std::string FText;      // the bytes last set; Text() while the document is unmodified
  bool setting_ = false;  // inside SetText: the document's change signals are ours
};

#endif  // CORVANE_UI_PLATFORM_RICH_EDIT_H_
