#include "edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <limits>
#include <utility>

#include "qt_text.h"

TEdit::TEdit(QWidget* Parent) : TEditBox(Parent) {
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, [this](const QString& T) { TextChanged(T); });
}

std::string TEdit::Text() const { return FromQString(text()); }

void TEdit::SetText(std::string_view Bytes) { setText(ToQString(Bytes)); }

void TEdit::TextChanged(const QString& Text) {
  if (Text == FLastText) return;
  FLastText = Text;
  Fire(OnChange, this);
}

// QLineEdit would replace a selection by the empty text of a clipboard without plain text.
void TEdit::PasteFromClipboard() {
  if (!QGuiApplication::clipboard()->text().isEmpty()) paste();
}
bool TEdit::CanUndo() const { return isUndoAvailable(); }
int32_t TEdit::SelLength() const { return static_cast<int32_t>(selectedText().size()); }

void TEdit::AddBrowseButton(const QIcon& Icon, std::function<void()> Browse) {
  QAction* Button = addAction(Icon, QLineEdit::TrailingPosition);
  Button->setObjectName("Browse");
  Button->setToolTip("Browse");
  connect(Button, &QAction::triggered, this, [Browse = std::move(Browse)] { RunHandler(Browse); });
}
