// The edit boxes: change events only on real change, the rich-edit box's bytes kept exactly,
// its file forms, and the edit operations.
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <string>

#include "edit.h"
#include "file_errors.h"
#include "rich_edit.h"

using namespace std::string_literals;

namespace {

std::string ReadAll(const std::string& Name) {
  std::ifstream In(Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteAll(const std::string& Name, const std::string& Bytes) {
  std::ofstream(Name, std::ios::binary) << Bytes;
}

}  // namespace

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
  std::unique_ptr<QWidget> FWindow;
  TRxRichEdit* FMemo = nullptr;
  TEdit* FEdit = nullptr;
  int FMemoChanges = 0;
  int FEditChanges = 0;
};

void EditTest::init() {
  FWindow = std::make_unique<QWidget>();
  FMemo = new TRxRichEdit(FWindow.get());
  FEdit = new TEdit(FWindow.get());
  FEdit->move(0, 200);
  FMemoChanges = FEditChanges = 0;
  FMemo->OnChange = [this](TObject* Sender) {
    QCOMPARE(Sender, static_cast<TObject*>(FMemo));
    ++FMemoChanges;
  };
  FEdit->OnChange = [this](TObject*) { ++FEditChanges; };
  FWindow->show();
  FWindow->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void EditTest::cleanup() { FWindow.reset(); }

void EditTest::SetTextFiresOnlyOnRealChange() {
  FMemo->SetText("a\r\nb");
  FMemo->SetText("a\r\nb");
  QCOMPARE(FMemoChanges, 1);
  FMemo->SetText("a\nb");  // shows the same, but the bytes differ
  QCOMPARE(FMemoChanges, 2);
  QCOMPARE(FMemo->Text(), "a\nb"s);
  FMemo->SetText("");
  FMemo->SetText("");
  QCOMPARE(FMemoChanges, 3);

  FEdit->SetText("name");
  FEdit->SetText("name");
  QCOMPARE(FEditChanges, 1);
  FEdit->SetText("");
  QCOMPARE(FEditChanges, 2);
  FEdit->SetEnabled(false);  // a disabled box fires like an enabled one
  FEdit->SetText("x");
  QCOMPARE(FEditChanges, 3);
}

void EditTest::UserEditsFireOncePerChange() {
  FMemo->setFocus();
  QTest::keyClicks(FMemo, "abc");
  QCOMPARE(FMemoChanges, 3);
  QCOMPARE(FMemo->Text(), "abc"s);
  QTest::keyClick(FMemo, Qt::Key_Left);  // moves the cursor only
  QCOMPARE(FMemoChanges, 3);

  FEdit->setFocus();
  QTest::keyClicks(FEdit, "ab");
  QTest::keyClick(FEdit, Qt::Key_Backspace);
  QCOMPARE(FEditChanges, 3);
  QCOMPARE(FEdit->Text(), "a"s);
}

void EditTest::RichEditKeepsBytesUntilEdited_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");  // the box's content, blocks joined by LF
  QTest::newRow("CR LF") << QByteArray("line 1\r\nline 2\r\n") << "line 1\nline 2\n";
  QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb";
  QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd";
  QTest::newRow("no-break space, U+2028, tab")
      << QByteArray("a\xC2\xA0" "b\xE2\x80\xA8" "c\td")
      << QString::fromUtf8("a\xC2\xA0" "b\xE2\x80\xA8" "c\td");
  QTest::newRow("paragraph separator") << QByteArray("a\xE2\x80\xA9" "b") << "a\nb";
  QTest::newRow("single-byte code page")
      << QByteArray("caf\xE9\r\n") << QString("caf") + QChar(0xDCE9) + QString("\n");
}

void EditTest::RichEditKeepsBytesUntilEdited() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);
  const std::string ExpectedBytes = bytes.toStdString();
  FMemo->SetText(ExpectedBytes);
  QCOMPARE(FMemo->Text(), ExpectedBytes);
  QCOMPARE(FMemo->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);

  // An edit that is undone gives the bytes back too.
  FMemo->setFocus();
  QTest::keyClick(FMemo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(FMemo, "z");
  QVERIFY(FMemo->Text() != ExpectedBytes);
  FMemo->Undo();
  QCOMPARE(FMemo->Text(), ExpectedBytes);
  // So does an edit typed away again.
  QTest::keyClicks(FMemo, "z");
  QTest::keyClick(FMemo, Qt::Key_Backspace);
  QVERIFY(FMemo->document()->isModified());
  QCOMPARE(FMemo->Text(), ExpectedBytes);
}

void EditTest::RichEditEditedTextUsesLf() {
  FMemo->SetText("a\r\nb\xE9");
  FMemo->setFocus();
  QTest::keyClick(FMemo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(FMemo, "c");
  QCOMPARE(FMemo->Text(), "a\nb\xE9" "c"s);
  QTest::keyClick(FMemo, Qt::Key_Return);
  QCOMPARE(FMemo->Text(), "a\nb\xE9" "c\n"s);
  // Every line break typed is an LF, Shift+Enter's too.
  QTest::keyClick(FMemo, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(FMemo, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
  QCOMPARE(FMemo->Text(), "a\nb\xE9" "c\n\n\n"s);
  FMemo->Undo();
  QCOMPARE(FMemo->Text(), "a\nb\xE9" "c\n\n"s);
}

void EditTest::RichEditFileForms() {
  QTemporaryDir Dir;
  const std::string Base = Dir.path().toStdString() + "/";
  const std::string Text = "x\r\n\xC3\xA9\xFF\n";

  FMemo->SetText(Text);
  FMemo->SaveToFile(Base + "page.htm");
  QCOMPARE(ReadAll(Base + "page.htm"), Text);  // plain text: the bytes as they are

  FMemo->SetText("Hello {world}\n\xC3\xA9");
  FMemo->SaveToFile(Base + "page.RtF");
  const std::string Rtf = ReadAll(Base + "page.RtF");
  QVERIFY(Rtf.rfind("{\\rtf", 0) == 0);
  QVERIFY(Rtf.find("\\u233") != std::string::npos);

  FMemoChanges = 0;
  FMemo->LoadFromFile(Base + "page.htm");
  QCOMPARE(FMemo->Text(), Text);
  QCOMPARE(FMemoChanges, 1);
  FMemo->LoadFromFile(Base + "page.htm");  // the same text: no change
  QCOMPARE(FMemoChanges, 1);
  FMemo->LoadFromFile(Base + "page.RtF");
  QCOMPARE(FMemo->Text(), "Hello {world}\n\xC3\xA9"s);
  QCOMPARE(FMemoChanges, 2);

  // Saving replaces an existing file without leaving anything beside it.
  FMemo->SetText("new");
  FMemo->SaveToFile(Base + "page.htm");
  QCOMPARE(ReadAll(Base + "page.htm"), "new"s);
  QCOMPARE(QDir(Dir.path()).entryList(QDir::Files).size(), 2);
}

void EditTest::RichEditFileFailures() {
  QTemporaryDir Dir;
  const std::string Base = Dir.path().toStdString() + "/";
  FMemo->SetText("kept");
  FMemoChanges = 0;

  QVERIFY_THROWS_EXCEPTION(EFOpenError, FMemo->LoadFromFile(Base + "missing.txt"));
  try {
    FMemo->LoadFromFile(Base + "missing.txt");
  } catch (const EFOpenError& E) {
    QCOMPARE(std::string(E.what()), "Cannot open file " + Base + "missing.txt");
  }
  QCOMPARE(FMemo->Text(), "kept"s);
  QCOMPARE(FMemoChanges, 0);

  // No file name, a folder, a missing folder: nothing can be created; the message says why.
  const std::pair<std::string, std::string> Bad[] = {
      {Base, "Is a directory"},
      {Base + "sub\\", "Is a directory"},
      {Base + "no/such/dir/x.htm", "No such file or directory"},
      {""s, "No such file or directory"},
  };
  for (const auto& [Name, Reason] : Bad) {
    try {
      FMemo->SaveToFile(Name);
      QFAIL(("saved to " + Name).c_str());
    } catch (const EFCreateError& E) {
      QCOMPARE(std::string(E.what()), "Cannot create file " + Name + ": " + Reason);
    }
  }
  // A write-protected file stays as it is.
  WriteAll(Base + "locked.htm", "old");
  QFile::setPermissions(QString::fromStdString(Base + "locked.htm"), QFile::ReadOwner);
  if (access((Base + "locked.htm").c_str(), W_OK) != 0) {  // not when running as root
    QVERIFY_THROWS_EXCEPTION(EFCreateError, FMemo->SaveToFile(Base + "locked.htm"));
    QCOMPARE(ReadAll(Base + "locked.htm"), "old"s);
  }
  QCOMPARE(QDir(Dir.path()).entryList(QDir::Files).size(), 1);
}

void EditTest::EditOperations() {
  FMemo->SetText("hello");
  FMemo->setFocus();
  QVERIFY(!FMemo->CanUndo());
  QCOMPARE(FMemo->SelLength(), 0);
  FMemo->SelectAll();
  QCOMPARE(FMemo->SelLength(), 5);
  FMemoChanges = 0;
  FMemo->CutToClipboard();
  QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
  QCOMPARE(FMemo->Text(), ""s);
  QCOMPARE(FMemoChanges, 1);
  QVERIFY(FMemo->CanUndo());
  FMemo->PasteFromClipboard();
  FMemo->PasteFromClipboard();
  QCOMPARE(FMemo->Text(), "hellohello"s);
  QCOMPARE(FMemoChanges, 3);
  FMemo->Undo();
  QCOMPARE(FMemo->Text(), "hello"s);

  FEdit->SetText("abc");
  FEdit->setFocus();
  FEdit->SelectAll();
  QCOMPARE(FEdit->SelLength(), 3);
  FEdit->CopyToClipboard();
  QCOMPARE(FEdit->Text(), "abc"s);
  FEditChanges = 0;
  FEdit->PasteFromClipboard();  // over the selection: the same text, no change
  QCOMPARE(FEditChanges, 0);
  FEdit->CutToClipboard();
  QCOMPARE(FEditChanges, 0);  // nothing was selected any more
  FEdit->SelectAll();
  FEdit->CutToClipboard();
  QCOMPARE(FEdit->Text(), ""s);
  QCOMPARE(FEditChanges, 1);
  QVERIFY(FEdit->CanUndo());
  FEdit->Undo();
  QCOMPARE(FEdit->Text(), "abc"s);
}

void EditTest::RichEditLooksAsDesigned() {
  QCOMPARE(FMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(FMemo->font().pixelSize(), 13);
}

void EditTest::OwnEnabledState() {
  FWindow->setEnabled(false);
  QVERIFY(FMemo->Enabled());  // its own state, not the window's
  QVERIFY(!FMemo->isEnabled());
  FWindow->setEnabled(true);
  FMemo->SetEnabled(false);
  QVERIFY(!FMemo->Enabled());
}

QTEST_MAIN(EditTest)
#include "platform_edit_test.moc"
