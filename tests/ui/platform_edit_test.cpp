// The edit boxes: change events only on real change, the rich-edit box's bytes kept exactly,
// its file forms, and the edit operations.
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "edit.h"
#include "file_errors.h"
#include "rich_edit.h"

using namespace std::string_literals;

namespace {

// A missing file reads as an empty string, so a comparison with non-empty text catches it.
std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

}  // namespace

// Each function gets a new window with both boxes, built by init and dropped by cleanup, so text,
// undo history and counters do not carry over. The two counters are the measure of how often
// OnChange fired.
class EditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void SetTextFiresOnlyOnRealChange();
  void UserEditsFireOncePerChange();
  void RichEditKeepsBytesUntilEdited_data();
  void RichEditKeepsBytesUntilEdited();
  void RichEditEditedTextUsesLf();
  void RichEditFileForms();
  void RichEditFileFailures();
  void EditOperations();
  void RichEditLooksAsDesigned();
  void OwnEnabledState();

 private:
  std::unique_ptr<QWidget> window_;
  TRxRichEdit* memo_ = nullptr;
  TEdit* edit_ = nullptr;
  int memo_changes_ = 0;
  int edit_changes_ = 0;
};

void EditTest::init() {
  window_ = std::make_unique<QWidget>();
  // The window is the parent and owner of both boxes; the raw pointers are valid until cleanup
  // resets it.
  memo_ = new TRxRichEdit(window_.get());
  edit_ = new TEdit(window_.get());
  edit_->move(0, 200);
  memo_changes_ = edit_changes_ = 0;
  memo_->OnChange = [this](TObject* Sender) {
    QCOMPARE(Sender, static_cast<TObject*>(memo_));
    ++memo_changes_;
  };
  edit_->OnChange = [this](TObject*) { ++edit_changes_; };
  window_->show();
  window_->activateWindow();
  // Simulated typing and focus changes depend on an active window, so the functions must not start
  // before this holds.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void EditTest::cleanup() { window_.reset(); }

void EditTest::SetTextFiresOnlyOnRealChange() {
  memo_->SetText("a\r\nb");
  // The bytes are the same as before, so no second event is due.
  memo_->SetText("a\r\nb");
  QCOMPARE(memo_changes_, 1);
  memo_->SetText("a\nb");  // shows the same, but the bytes differ
  QCOMPARE(memo_changes_, 2);
  QCOMPARE(memo_->Text(), "a\nb"s);
  memo_->SetText("");
  memo_->SetText("");
  QCOMPARE(memo_changes_, 3);

  edit_->SetText("name");
  edit_->SetText("name");
  QCOMPARE(edit_changes_, 1);
  edit_->SetText("");
  QCOMPARE(edit_changes_, 2);
  edit_->SetEnabled(false);  // a disabled box fires like an enabled one
  edit_->SetText("x");
  QCOMPARE(edit_changes_, 3);
}

void EditTest::UserEditsFireOncePerChange() {
  memo_->setFocus();
  QTest::keyClicks(memo_, "abc");
  QCOMPARE(memo_changes_, 3);
  QCOMPARE(memo_->Text(), "abc"s);
  // The content decides, not the key press: the count stays at 3.
  QTest::keyClick(memo_, Qt::Key_Left);  // moves the cursor only
  QCOMPARE(memo_changes_, 3);

  edit_->setFocus();
  QTest::keyClicks(edit_, "ab");
  QTest::keyClick(edit_, Qt::Key_Backspace);
  // Two letters and one deletion make three changes, "a", "ab" and "a" again.
  QCOMPARE(edit_changes_, 3);
  QCOMPARE(edit_->Text(), "a"s);
}

void EditTest::RichEditKeepsBytesUntilEdited_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");  // the box's content, blocks joined by LF
  QTest::newRow("CR LF") << QByteArray("line 1\r\nline 2\r\n") << "line 1\nline 2\n";
  QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb";
  QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd";
  // The literals are split because 'b' and 'c' are hex digits and would be read as part of the
  // escape before them. U+2028 stays inside its line, whereas U+2029 in the next row starts a new
  // one.
  QTest::newRow("no-break space, U+2028, tab") << QByteArray(
                                                      "a\xC2\xA0"
                                                      "b\xE2\x80\xA8"
                                                      "c\td")
                                               << QString::fromUtf8(
                                                      "a\xC2\xA0"
                                                      "b\xE2\x80\xA8"
                                                      "c\td");
  QTest::newRow("paragraph separator") << QByteArray(
                                              "a\xE2\x80\xA9"
                                              "b")
                                       << "a\nb";
  // The byte E9 is not valid UTF-8 here and is shown as the lone surrogate 0xDC00 + 0xE9 = 0xDCE9.
  // That code cannot come from valid text, so the byte can be restored exactly.
  QTest::newRow("single-byte code page")
      << QByteArray("caf\xE9\r\n") << QString("caf") + QChar(0xDCE9) + QString("\n");
}

void EditTest::RichEditKeepsBytesUntilEdited() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);
  const std::string expected_bytes = bytes.toStdString();
  memo_->SetText(expected_bytes);
  QCOMPARE(memo_->Text(), expected_bytes);
  // toPlainText() would turn the no-break space into a blank and U+2028 into a line feed, hiding
  // what the box really holds. The raw text keeps both and marks the ends of blocks with U+2029,
  // which is replaced for the comparison.
  QCOMPARE(memo_->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);

  // An edit that is undone gives the bytes back too.
  memo_->setFocus();
  QTest::keyClick(memo_, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(memo_, "z");
  QVERIFY(memo_->Text() != expected_bytes);
  memo_->Undo();
  QCOMPARE(memo_->Text(), expected_bytes);
  // So does an edit typed away again.
  QTest::keyClicks(memo_, "z");
  QTest::keyClick(memo_, Qt::Key_Backspace);
  // Qt still calls the document modified, since the deletion was one more edit and not an undo.
  // Text() therefore has to compare content; going by this flag would lose the original line
  // breaks.
  QVERIFY(memo_->document()->isModified());
  QCOMPARE(memo_->Text(), expected_bytes);
}

void EditTest::RichEditEditedTextUsesLf() {
  memo_->SetText("a\r\nb\xE9");
  memo_->setFocus();
  QTest::keyClick(memo_, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(memo_, "c");
  // One typed letter turns the CR LF of the whole text into LF, but the byte that is not UTF-8
  // still comes back as E9.
  QCOMPARE(memo_->Text(),
           "a\nb\xE9"
           "c"s);
  QTest::keyClick(memo_, Qt::Key_Return);
  QCOMPARE(memo_->Text(),
           "a\nb\xE9"
           "c\n"s);
  // Every line break typed is an LF, Shift+Enter's too.
  QTest::keyClick(memo_, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(memo_, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
  QCOMPARE(memo_->Text(),
           "a\nb\xE9"
           "c\n\n\n"s);
  // One undo takes back one break, from three to two, so the breaks are separate undo steps.
  memo_->Undo();
  QCOMPARE(memo_->Text(),
           "a\nb\xE9"
           "c\n\n"s);
}

void EditTest::RichEditFileForms() {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString() + "/";
  // CR LF, a valid two-byte character and a stray FF byte together show that a plain save neither
  // converts breaks nor re-encodes.
  const std::string text = "x\r\n\xC3\xA9\xFF\n";

  memo_->SetText(text);
  memo_->SaveToFile(base + "page.htm");
  QCOMPARE(ReadAll(base + "page.htm"), text);  // plain text: the bytes as they are

  memo_->SetText("Hello {world}\n\xC3\xA9");
  // The odd capitals check that the extension selects the RTF form whatever its case. The braces
  // in the text are RTF syntax and have to be escaped to survive the reload below.
  memo_->SaveToFile(base + "page.RtF");
  const std::string rtf = ReadAll(base + "page.RtF");
  QVERIFY(rtf.rfind("{\\rtf", 0) == 0);
  // C3 A9 is U+00E9, decimal 233, which RTF writes as a numeric escape.
  QVERIFY(rtf.find("\\u233") != std::string::npos);

  memo_changes_ = 0;
  memo_->LoadFromFile(base + "page.htm");
  QCOMPARE(memo_->Text(), text);
  QCOMPARE(memo_changes_, 1);
  memo_->LoadFromFile(base + "page.htm");  // the same text: no change
  QCOMPARE(memo_changes_, 1);
  // The text, not the markup, comes back, and as it differs from the loaded page it counts as the
  // second change.
  memo_->LoadFromFile(base + "page.RtF");
  QCOMPARE(memo_->Text(), "Hello {world}\n\xC3\xA9"s);
  QCOMPARE(memo_changes_, 2);

  // Saving replaces an existing file without leaving anything beside it.
  memo_->SetText("new");
  memo_->SaveToFile(base + "page.htm");
  QCOMPARE(ReadAll(base + "page.htm"), "new"s);
  // Just page.htm and page.RtF; a leftover working file would be a third.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void EditTest::RichEditFileFailures() {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString() + "/";
  memo_->SetText("kept");
  memo_changes_ = 0;

  QVERIFY_THROWS_EXCEPTION(EFOpenError, memo_->LoadFromFile(base + "missing.txt"));
  try {
    memo_->LoadFromFile(base + "missing.txt");
  } catch (const EFOpenError& e) {
    QCOMPARE(std::string(e.what()), "Cannot open file " + base + "missing.txt");
  }
  // A failed load must leave the old text in place and fire no event.
  QCOMPARE(memo_->Text(), "kept"s);
  QCOMPARE(memo_changes_, 0);

  // No file name, a folder, a missing folder: nothing can be created; the message says why.
  const std::pair<std::string, std::string> bad[] = {
      {base, "Is a directory"},
      {base + "sub\\", "Is a directory"},
      {base + "no/such/dir/x.htm", "No such file or directory"},
      {""s, "No such file or directory"},
  };
  for (const auto& [Name, Reason] : bad) {
    try {
      memo_->SaveToFile(Name);
      QFAIL(("saved to " + Name).c_str());
    } catch (const EFCreateError& e) {
      QCOMPARE(std::string(e.what()),
               std::string("Cannot create file ").append(Name).append(": ").append(Reason));
    }
  }
  // A write-protected file stays as it is.
  WriteAll(base + "locked.htm", "old");
  QFile::setPermissions(QString::fromStdString(base + "locked.htm"), QFile::ReadOwner);
  if (access((base + "locked.htm").c_str(), W_OK) != 0) {  // not when running as root
    QVERIFY_THROWS_EXCEPTION(EFCreateError, memo_->SaveToFile(base + "locked.htm"));
    QCOMPARE(ReadAll(base + "locked.htm"), "old"s);
  }
  // Only locked.htm, which was written here directly, so the failed saves left no partial files
  // behind.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void EditTest::EditOperations() {
  memo_->SetText("hello");
  memo_->setFocus();
  // SetText starts a new undo history, so a text that was just loaded cannot be undone.
  QVERIFY(!memo_->CanUndo());
  QCOMPARE(memo_->SelLength(), 0);
  memo_->SelectAll();
  QCOMPARE(memo_->SelLength(), 5);
  memo_changes_ = 0;
  memo_->CutToClipboard();
  QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
  QCOMPARE(memo_->Text(), ""s);
  QCOMPARE(memo_changes_, 1);
  QVERIFY(memo_->CanUndo());
  memo_->PasteFromClipboard();
  memo_->PasteFromClipboard();
  QCOMPARE(memo_->Text(), "hellohello"s);
  // One cut and two pastes, each a single event however many characters it moves.
  QCOMPARE(memo_changes_, 3);
  memo_->Undo();
  QCOMPARE(memo_->Text(), "hello"s);

  edit_->SetText("abc");
  edit_->setFocus();
  edit_->SelectAll();
  QCOMPARE(edit_->SelLength(), 3);
  edit_->CopyToClipboard();
  QCOMPARE(edit_->Text(), "abc"s);
  edit_changes_ = 0;
  edit_->PasteFromClipboard();  // over the selection: the same text, no change
  QCOMPARE(edit_changes_, 0);
  edit_->CutToClipboard();
  QCOMPARE(edit_changes_, 0);  // nothing was selected any more
  edit_->SelectAll();
  edit_->CutToClipboard();
  QCOMPARE(edit_->Text(), ""s);
  QCOMPARE(edit_changes_, 1);
  QVERIFY(edit_->CanUndo());
  edit_->Undo();
  QCOMPARE(edit_->Text(), "abc"s);
}

void EditTest::RichEditLooksAsDesigned() {
  QCOMPARE(memo_->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(memo_->font().pixelSize(), 13);
}

void EditTest::OwnEnabledState() {
  // Qt's isEnabled() is false for any child of a disabled window, while Enabled() must report what
  // was set on the box itself.
  window_->setEnabled(false);
  QVERIFY(memo_->Enabled());  // its own state, not the window's
  QVERIFY(!memo_->isEnabled());
  window_->setEnabled(true);
  memo_->SetEnabled(false);
  QVERIFY(!memo_->Enabled());
}

QTEST_MAIN(EditTest)
#include "platform_edit_test.moc"
