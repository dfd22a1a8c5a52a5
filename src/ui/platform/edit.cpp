#include "edit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

#include "qt_text.h"

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) {
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, [this](const QString& T) { TextChanged(T); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { Fire(OnSelectionChange, this); });
}

std::string TEdit::Text() const { return FromQString(text()); }

void TEdit::SetText(std::string_view Bytes) { setText(ToQString(Bytes)); }

void TEdit::TextChanged(const QString& Text) {
  if (Text == FLastText) return;
  FLastText = Text;
  Fire(OnChange, this);
}

bool TEdit::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
void TEdit::SetEnabled(bool Value) { setEnabled(Value); }

void TEdit::Undo() { undo(); }
void TEdit::CutToClipboard() { cut(); }
void TEdit::CopyToClipboard() { copy(); }
// QLineEdit would replace a selection by the empty text of a clipboard without plain text.
void TEdit::PasteFromClipboard() {
  if (!QGuiApplication::clipboard()->text().isEmpty()) paste();
}
void TEdit::SelectAll() { selectAll(); }
bool TEdit::CanUndo() const { return isUndoAvailable(); }
int32_t TEdit::SelLength() const { return static_cast<int32_t>(selectedText().size()); }

void TEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  if (IsEnterExitReason(Event->reason())) Fire(OnEnter, this);
}

void TEdit::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  if (IsEnterExitReason(Event->reason())) Fire(OnExit, this);
}

void TEdit::keyReleaseEvent(QKeyEvent* Event) {
  QLineEdit::keyReleaseEvent(Event);
  FireKeyUp(OnKeyUp, this, *Event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* Event) {
  QLineEdit::mouseReleaseEvent(Event);
  FireMouseUp(OnMouseUp, this, *Event);
}
