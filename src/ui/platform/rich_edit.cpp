#include "rich_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "fonts.h"
#include "qt_text.h"

TRxRichEdit::TRxRichEdit(QWidget* Parent) : TEditBox(Parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(FontOf("Courier New", 13));
  connect(this, &QPlainTextEdit::textChanged, this, [this] { ContentChanged(); });
}

namespace {

// Bytes as the box reads them back after showing them: every CR LF, lone CR and U+2029
// (paragraph separator) is one LF.
std::string LineBreaksAsLf(std::string_view Bytes) {
  constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
  std::string Out;
  Out.reserve(Bytes.size());
  for (size_t I = 0; I < Bytes.size(); ++I) {
    const char C = Bytes[I];
    if (C == '\r') {
      if (I + 1 < Bytes.size() && Bytes[I + 1] == '\n') ++I;
      Out += '\n';
    } else if (C == '\xE2' && Bytes.substr(I, 3) == kParagraphSeparator) {
      I += 2;
      Out += '\n';
    } else {
      Out += C;
    }
  }
  return Out;
}

}  // namespace

std::string TRxRichEdit::Text() const {
  if (!document()->isModified()) return FText;
  std::string Content = DocumentText();
  // Edited back to what SetText showed: the bytes as they were set.
  if (Content.size() <= FText.size() && Content == LineBreaksAsLf(FText)) return FText;
  return Content;
}

void TRxRichEdit::SetText(std::string_view Bytes) {
  if (Bytes == Text()) return;
  {
    QScopedValueRollback<bool> Setting(FSetting, true);
    setPlainText(ToQString(Bytes));
    document()->setModified(false);
    FText.assign(Bytes.data(), Bytes.size());
  }
  Fire(OnChange, this);
}

std::string TRxRichEdit::DocumentText() const {
  // Blocks are joined by U+2029 in the raw text; toPlainText would also turn no-break spaces
  // and U+2028 into other characters.
  QString Raw = document()->toRawText();
  Raw.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
  return FromQString(Raw);
}

QString TRxRichEdit::SelectedText() const {
  // The raw text holds the document's characters as they are, indexed by cursor position
  // (blocks joined by U+2029); Qt's own copy exports the selection as rich text, which turns
  // no-break spaces into blanks.
  const QTextCursor Cursor = textCursor();
  QString Slice = document()->toRawText().mid(Cursor.selectionStart(),
                                              Cursor.selectionEnd() - Cursor.selectionStart());
  Slice.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
  return Slice;
}

QMimeData* TRxRichEdit::createMimeDataFromSelection() const {
  auto* Mime = new QMimeData;
  Mime->setText(SelectedText());
  return Mime;
}

void TRxRichEdit::ContentChanged() {
  if (!FSetting) Fire(OnChange, this);
}

void TRxRichEdit::PasteFromClipboard() { paste(); }
bool TRxRichEdit::CanUndo() const { return document()->isUndoAvailable(); }

int32_t TRxRichEdit::SelLength() const {
  const QTextCursor Cursor = textCursor();
  return Cursor.selectionEnd() - Cursor.selectionStart();
}

void TRxRichEdit::keyPressEvent(QKeyEvent* Event) {
  // Shift+Enter would insert U+2028: a line break on the screen, none in the text.
  if (Event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
    insertPlainText(QStringLiteral("\n"));
    Event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(Event);
}
