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
std::string LineBreaksAsLf(std::string_view bytes) {
  constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += '\n';
    } else if (c == '\xE2' && bytes.substr(i, 3) == kParagraphSeparator) {
      i += 2;
      out += '\n';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string TRxRichEdit::Text() const {
  if (!document()->isModified()) return FText;
  std::string content = DocumentText();
  // Edited back to what SetText showed: the bytes as they were set.
  if (content.size() <= FText.size() && content == LineBreaksAsLf(FText)) return FText;
  return content;
}

void TRxRichEdit::SetText(std::string_view bytes) {
  if (bytes == Text()) return;
  {
    QScopedValueRollback<bool> setting(setting_, true);
    setPlainText(ToQString(bytes));
    document()->setModified(false);
    FText.assign(bytes.data(), bytes.size());
  }
  Fire(OnChange, this);
}

std::string TRxRichEdit::DocumentText() const {
  // Blocks are joined by U+2029 in the raw text; toPlainText would also turn no-break spaces
  // and U+2028 into other characters.
  QString raw = document()->toRawText();
  raw.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
  return FromQString(raw);
}

QString TRxRichEdit::SelectedText() const {
  // The raw text holds the document's characters as they are, indexed by cursor position
  // (blocks joined by U+2029); Qt's own copy exports the selection as rich text, which turns
  // no-break spaces into blanks.
  const QTextCursor cursor = textCursor();
  QString slice = document()->toRawText().mid(cursor.selectionStart(),
                                              cursor.selectionEnd() - cursor.selectionStart());
  slice.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
  return slice;
}

QMimeData* TRxRichEdit::createMimeDataFromSelection() const {
  auto* mime = new QMimeData;
  mime->setText(SelectedText());
  return mime;
}

void TRxRichEdit::ContentChanged() {
  if (!setting_) Fire(OnChange, this);
}

void TRxRichEdit::PasteFromClipboard() { paste(); }
bool TRxRichEdit::CanUndo() const { return document()->isUndoAvailable(); }

int32_t TRxRichEdit::SelLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TRxRichEdit::keyPressEvent(QKeyEvent* event) {
  // Shift+Enter would insert U+2028: a line break on the screen, none in the text.
  if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
    insertPlainText(QStringLiteral("\n"));
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}
