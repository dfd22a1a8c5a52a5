/*
 * Wraps QLineEdit so that its text signal becomes one change event, by comparing each text with
 * the last one reported.
 */
#include "edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <limits>
#include <utility>

#include "qt_text.h"

TEdit::TEdit(QWidget* Parent) : TEditBox(Parent) {
  // QLineEdit's default limit is 32767 characters; a longer text would be cut.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { TextChanged(t); });
}

std::string TEdit::Text() const { return FromQString(text()); }

void TEdit::SetText(std::string_view bytes) { setText(ToQString(bytes)); }

void TEdit::TextChanged(const QString& text) {
  if (text == last_text_) return;
  // Stored before the event fires, so a handler that calls SetText is compared with the text it
  // was just told about.
  last_text_ = text;
  Fire(OnChange, this);
}

// QLineEdit would replace a selection by the empty text of a clipboard without plain text.
void TEdit::PasteFromClipboard() {
  if (!QGuiApplication::clipboard()->text().isEmpty()) paste();
}
bool TEdit::CanUndo() const { return isUndoAvailable(); }
// Counts UTF-16 units: a character outside the basic plane counts as 2.
int32_t TEdit::SelLength() const { return static_cast<int32_t>(selectedText().size()); }

void TEdit::AddBrowseButton(const QIcon& icon, std::function<void()> browse) {
  QAction* button = addAction(icon, QLineEdit::TrailingPosition);
  button->setObjectName("Browse");
  button->setToolTip("Browse");
  connect(button, &QAction::triggered, this, [browse = std::move(browse)] { RunHandler(browse); });
}
