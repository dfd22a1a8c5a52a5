// Edit, view and tool-bar commands of the main window: the edit commands on the active box and
// their enabling (also in the directory box and the lists), paste committing the file-name box
// at once, the view commands moving the focus off a hidden page with its exit commit, the 13
// tool-bar buttons running their commands without taking the focus, and About.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "directory_edit.h"
#include "dlist.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "menu_item.h"
#include "page_control.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "speed_bar.h"
#include "workbench_modal.h"

namespace {

using namespace workbench_test;

// The enabled state of the edit commands, menu items then buttons, as "U C C P S|u c c p":
// a letter for enabled, '-' for disabled.
QString EditCommandState(const TMainForm& F) {
  auto Mark = [](const QAction* Item, char Letter) { return Item->isEnabled() ? Letter : '-'; };
  QString S;
  S += Mark(F.Undo1, 'U');
  S += Mark(F.Cut1, 'X');
  S += Mark(F.Copy1, 'C');
  S += Mark(F.Paste1, 'P');
  S += Mark(F.SelectAll1, 'A');
  S += '|';
  S += Mark(F.SpeedItem6, 'u');
  S += Mark(F.SpeedItem7, 'x');
  S += Mark(F.SpeedItem8, 'c');
  S += Mark(F.SpeedItem9, 'p');
  return S;
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }
void SetClipboard(const QString& Text) { QGuiApplication::clipboard()->setText(Text); }

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();

  void editCommandsInEachBox_data();
  void editCommandsInEachBox();
  void editCommandsOutsideTheEditBoxes_data();
  void editCommandsOutsideTheEditBoxes();
  void selectionByMouseAndKeyboardEnablesCut();
  void selectAllFromTheBoxesOwnMenu_data();
  void selectAllFromTheBoxesOwnMenu();
  void pasteCommits_data();
  void pasteCommits();
  void clipboardKeepsTheExactText_data();
  void clipboardKeepsTheExactText();
  void pasteTakesPlainTextOnly_data();
  void pasteTakesPlainTextOnly();

  void viewCommands_data();
  void viewCommands();

  void toolBarButtonsOpeningDialogs_data();
  void toolBarButtonsOpeningDialogs();
  void toolBarEditButtonsKeepTheFocus();
  void toolBarProjectButtons();

  void aboutShowsTheAboutBox();

 private:
  // Shows the tab that holds Box (none for the panel's boxes), focuses it and waits until the
  // window's active control is Box.
  void FocusBox(QWidget* Box);
  QWidget* Widget(const QString& Name) const { return F->findChild<QWidget*>(Name); }

  TMainForm* F = nullptr;
};

void CommandsTest::initTestCase() {
  ShowForms();
  F = MainForm;
}

void CommandsTest::cleanupTestCase() {
  DestroyForms();
  F = nullptr;
}

// One variable and two pages, the first of each selected and loaded, nothing pending.
void CommandsTest::init() {
  ResetProject();
  PutVariable("V", "variable text");
  PutPage("P1", "builder %V%", "editor text", "p1.txt");
  PutPage("P2", "", "", "p2.txt");
  ShowStore();
  Modified = false;
  SetClipboard("");
}

void CommandsTest::FocusBox(QWidget* Box) {
  for (TTabSheet* Sheet : {F->TabSheet1, F->TabSheet2, F->TabSheet3})
    if (Sheet->isAncestorOf(Box)) F->PageControl1->SetActivePage(Sheet);
  Box->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(F->focusWidget(), Box);
}

// --- Edit commands -----------------------------------------------------------------------------

void CommandsTest::editCommandsInEachBox_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::newRow("Memo1") << "Memo1" << "variable text";
  QTest::newRow("Memo2") << "Memo2" << "builder %V%";
  QTest::newRow("Memo3") << "Memo3" << "editor text";
  QTest::newRow("FilenameEdit1") << "FilenameEdit1" << "p1.txt";
}

// Enter: Paste and Select All only; Select All enables Cut and Copy; Cut puts the text on the
// clipboard and enables Undo; Undo brings the text back; Paste inserts the clipboard's text.
void CommandsTest::editCommandsInEachBox() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QWidget* BoxWidget = Widget(box);
  auto* Ops = dynamic_cast<TEditOperations*>(BoxWidget);
  QVERIFY(Ops != nullptr);
  FocusBox(BoxWidget);
  QCOMPARE(EditCommandState(*F), QString("---PA|---p"));

  F->SelectAll1Click(F->SelectAll1);
  QCOMPARE(Ops->SelLength(), static_cast<int32_t>(text.size()));
  QCOMPARE(EditCommandState(*F), QString("-XCPA|-xcp"));

  F->Copy1Click(F->Copy1);
  QCOMPARE(Clipboard(), text);
  F->Cut1Click(F->Cut1);
  QCOMPARE(Clipboard(), text);
  QCOMPARE(Ops->SelLength(), 0);
  QCOMPARE(EditCommandState(*F), QString("U--PA|u--p"));
  QVERIFY(Modified);

  F->Undo1Click(F->Undo1);
  F->SelectAll1Click(F->SelectAll1);
  QCOMPARE(Ops->SelLength(), static_cast<int32_t>(text.size()));
  SetClipboard("pasted");
  F->Paste1Click(F->Paste1);
  QCOMPARE(Ops->SelLength(), 0);
  F->SelectAll1Click(F->SelectAll1);
  F->Copy1Click(F->Copy1);
  QCOMPARE(Clipboard(), QString("pasted"));
  QCOMPARE(F->focusWidget(), BoxWidget);
}

void CommandsTest::editCommandsOutsideTheEditBoxes_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("DirectoryEdit1") << "DirectoryEdit1";
  QTest::newRow("ListBox1") << "ListBox1";
  QTest::newRow("ComboBox1") << "ComboBox1";
}

// The commands are disabled, and invoked all the same they change nothing: the directory box
// keeps its selected text and the clipboard its content.
void CommandsTest::editCommandsOutsideTheEditBoxes() {
  QFETCH(QString, control);
  F->DirectoryEdit1->SetText("/some/dir");
  FocusBox(Widget("Memo2"));
  F->SelectAll1Click(F->SelectAll1);
  QCOMPARE(EditCommandState(*F), QString("-XCPA|-xcp"));

  FocusBox(Widget(control));
  F->DirectoryEdit1->selectAll();
  QCOMPARE(EditCommandState(*F), QString("-----|----"));
  SetClipboard("kept");
  F->Undo1Click(F->Undo1);
  F->Cut1Click(F->Cut1);
  F->Copy1Click(F->Copy1);
  F->Paste1Click(F->Paste1);
  F->SelectAll1Click(F->SelectAll1);
  QCOMPARE(F->DirectoryEdit1->Text(), std::string("/some/dir"));
  QCOMPARE(F->DirectoryEdit1->SelLength(), 9);
  QCOMPARE(F->Memo2->Text(), std::string("builder %V%"));
  QCOMPARE(Clipboard(), QString("kept"));
  QCOMPARE(EditCommandState(*F), QString("-----|----"));
}

// Cut and Copy follow the selection as it changes: while the mouse drags, on a double click, on
// a key press, and when the program selects.
void CommandsTest::selectionByMouseAndKeyboardEnablesCut() {
  FocusBox(Widget("Memo3"));
  QWidget* View = F->Memo3->viewport();
  const QPoint From = F->Memo3->cursorRect(F->Memo3->textCursor()).center();
  QTest::mousePress(View, Qt::LeftButton, {}, From);
  QTest::mouseMove(View, From + QPoint(40, 0));
  QVERIFY(F->Memo3->SelLength() > 0);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));
  QTest::mouseRelease(View, Qt::LeftButton, {}, From + QPoint(40, 0));
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));

  QTest::mouseClick(View, Qt::LeftButton, {}, From);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("--"));
  QTest::mouseDClick(View, Qt::LeftButton, {}, From);
  QCOMPARE(F->Memo3->textCursor().selectedText(), QString("editor"));
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));

  F->Memo3->moveCursor(QTextCursor::End);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("--"));
  QTest::keyPress(F->Memo3, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));
  QTest::keyRelease(F->Memo3, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));
}

void CommandsTest::selectAllFromTheBoxesOwnMenu_data() {
  QTest::addColumn<QString>("box");
  for (const char* Box : {"Memo1", "Memo2", "Memo3", "FilenameEdit1"}) QTest::newRow(Box) << Box;
}

// The box's own context menu selects the whole text without a key or mouse release in the
// box: the menu's and the tool bar's Cut and Copy follow at once, and so does a selection that
// the program clears.
void CommandsTest::selectAllFromTheBoxesOwnMenu() {
  QFETCH(QString, box);
  QWidget* BoxWidget = Widget(box);
  FocusBox(BoxWidget);
  QCOMPARE(EditCommandState(*F).mid(1, 4), QString("--PA"));

  QContextMenuEvent Open(QContextMenuEvent::Keyboard, QPoint(5, 5), BoxWidget->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(BoxWidget, &Open);
  QMenu* Menu = nullptr;
  QTRY_VERIFY((Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
  QAction* SelectAll = nullptr;
  for (QAction* Item : Menu->actions())
    if (Item->text().remove(u'&').startsWith("Select All")) SelectAll = Item;
  QVERIFY(SelectAll != nullptr && SelectAll->isEnabled());
  Menu->setActiveAction(SelectAll);
  QTest::keyClick(Menu, Qt::Key_Return);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(dynamic_cast<TEditOperations*>(BoxWidget)->SelLength() > 0);
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("XC"));
  QCOMPARE(EditCommandState(*F).mid(7, 2), QString("xc"));
  QTRY_COMPARE(F->focusWidget(), BoxWidget);

  if (auto* Memo = qobject_cast<QPlainTextEdit*>(BoxWidget))
    Memo->moveCursor(QTextCursor::Start);
  else
    F->FilenameEdit1->deselect();
  QCOMPARE(EditCommandState(*F).mid(1, 2), QString("--"));
  QCOMPARE(EditCommandState(*F).mid(7, 2), QString("--"));
}

void CommandsTest::pasteCommits_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("atOnce");
  QTest::newRow("FilenameEdit1: at once") << "FilenameEdit1" << "Page~FNE1~" << "P1" << "p1.txt" << true;
  QTest::newRow("Memo1: at the next commit") << "Memo1" << "Var~" << "V" << "variable text" << false;
  QTest::newRow("Memo3: at the next commit") << "Memo3" << "Page~M3~" << "P1" << "editor text" << false;
}

void CommandsTest::pasteCommits() {
  QFETCH(QString, box);
  QFETCH(QString, prefix);
  QFETCH(QString, name);
  QFETCH(QString, before);
  QFETCH(bool, atOnce);
  const std::string PrefixBytes = prefix.toStdString();
  const std::string NameBytes = name.toStdString();
  FocusBox(Widget(box));
  F->SelectAll1Click(F->SelectAll1);
  SetClipboard("pasted.htm");
  F->Paste1Click(F->Paste1);
  QVERIFY(Modified);
  QCOMPARE(Stored(PrefixBytes, NameBytes), (atOnce ? QString("pasted.htm") : before).toStdString());
  F->CheckChange();
  QCOMPARE(Stored(PrefixBytes, NameBytes), std::string("pasted.htm"));
}

void CommandsTest::clipboardKeepsTheExactText_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QByteArray>("text");  // the box's bytes, as loaded
  QTest::addColumn<int>("start");        // the selection, in characters
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("clip");     // what Copy and Cut put on the clipboard
  const QString Lf = QStringLiteral("\n");
  const QString Latin1Bytes = QString(QChar(0xDCE9)) + "t" + QChar(0xDCE9) + " " + QChar(0xDCFF);
  struct Row {
    const char* Name;
    QByteArray Text;
    int Start;
    int Count;
    QString Clip;
  };
  const Row Memo[] = {
      {"no-break space", "a\xC2\xA0" "b", 0, 3, QString::fromUtf8("a\xC2\xA0" "b")},
      {"soft hyphen", "hy\xC2\xAD" "phen", 0, 7, QString::fromUtf8("hy\xC2\xAD" "phen")},
      {"zero-width space", "zero\xE2\x80\x8Bwidth", 0, 10, QString::fromUtf8("zero\xE2\x80\x8Bwidth")},
      {"line separator", "a\xE2\x80\xA8" "b", 0, 3, QString::fromUtf8("a\xE2\x80\xA8" "b")},
      {"paragraph separator", "a\xE2\x80\xA9" "b", 0, 3, "a" + Lf + "b"},
      {"tabs", "\tx\t\t", 0, 4, "\tx\t\t"},
      {"CR LF", "one\r\ntwo\r\n", 0, 8, "one" + Lf + "two" + Lf},
      {"bytes that are no UTF-8", "\xE9t\xE9 \xFF", 0, 5, Latin1Bytes},
      {"part of a later line", "one\r\nx\xC2\xA0y\xE2\x80\xA8z\r\nend", 5, 4,
       QString::fromUtf8("\xC2\xA0y\xE2\x80\xA8z")},
  };
  for (const Row& R : Memo)
    QTest::newRow(QByteArray("Memo3: ") + R.Name) << "Memo3" << R.Text << R.Start << R.Count << R.Clip;
  const Row Line[] = {
      {"no-break space", "a\xC2\xA0" "b.htm", 0, 7, QString::fromUtf8("a\xC2\xA0" "b.htm")},
      {"soft hyphen and zero-width space", "x\xC2\xAD\xE2\x80\x8By", 1, 2,
       QString::fromUtf8("\xC2\xAD\xE2\x80\x8B")},
      {"tab", "a\tb", 0, 3, "a\tb"},
      {"bytes that are no UTF-8", "\xE9t\xE9 \xFF", 0, 5, Latin1Bytes},
  };
  for (const Row& R : Line)
    QTest::newRow(QByteArray("FilenameEdit1: ") + R.Name)
        << "FilenameEdit1" << R.Text << R.Start << R.Count << R.Clip;
}

// Copy and Cut put exactly the selected characters on the clipboard, as plain text only; Paste
// puts them back, so the box, the store and the exported page keep every byte.
void CommandsTest::clipboardKeepsTheExactText() {
  QFETCH(QString, box);
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(int, count);
  QFETCH(QString, clip);
  const std::string Bytes = text.toStdString();
  QTemporaryDir Dir;
  F->DirectoryEdit1->SetText(Dir.path().toStdString());
  QWidget* BoxWidget = Widget(box);
  auto* Ops = dynamic_cast<TEditOperations*>(BoxWidget);
  auto Select = [&] {
    if (auto* Memo = qobject_cast<TRxRichEdit*>(BoxWidget)) {
      QTextCursor Cursor = Memo->textCursor();
      Cursor.setPosition(start);
      Cursor.setPosition(start + count, QTextCursor::KeepAnchor);
      Memo->setTextCursor(Cursor);
    } else {
      F->FilenameEdit1->setSelection(start, count);
    }
    QCOMPARE(Ops->SelLength(), count);
  };
  auto ClipboardHoldsClip = [&] {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(Data != nullptr);
    QCOMPARE(Data->formats(), QStringList{"text/plain"});
    QCOMPARE(Data->text(), clip);
  };
  if (box == "Memo3") F->Memo3->SetText(Bytes); else F->FilenameEdit1->SetText(Bytes);
  F->CheckChange();
  FocusBox(BoxWidget);

  Select();
  F->Copy1Click(F->Copy1);
  ClipboardHoldsClip();
  F->Cut1Click(F->Cut1);
  ClipboardHoldsClip();
  QCOMPARE(Ops->SelLength(), 0);
  F->Paste1Click(F->Paste1);
  F->CheckChange();
  const std::string Prefix(box == "Memo3" ? kEditorPrefix : kFileNamePrefix);
  QCOMPARE(QByteArray::fromStdString(Stored(Prefix, "P1")), text);
  if (box != "Memo3") return;
  QCOMPARE(QByteArray::fromStdString(F->Memo3->Text()), text);
  F->FilenameEdit1->SetText("page.txt");
  F->SavePage1Click(F->SavePage1);
  QFile Page(Dir.filePath("page.txt"));
  QVERIFY(Page.open(QIODevice::ReadOnly));
  QCOMPARE(Page.readAll(), text);
}

void CommandsTest::pasteTakesPlainTextOnly_data() {
  QTest::addColumn<QString>("box");
  QTest::newRow("Memo3") << "Memo3";
  QTest::newRow("FilenameEdit1") << "FilenameEdit1";
}

// Of a clipboard that holds rich text too, Paste takes the plain text; one without plain text
// changes nothing, also over a selection.
void CommandsTest::pasteTakesPlainTextOnly() {
  QFETCH(QString, box);
  QWidget* BoxWidget = Widget(box);
  auto* Ops = dynamic_cast<TEditOperations*>(BoxWidget);
  auto Text = [&] { return box == "Memo3" ? F->Memo3->Text() : F->FilenameEdit1->Text(); };
  FocusBox(BoxWidget);
  auto* Rich = new QMimeData;
  Rich->setHtml("<b>bold</b>");
  QGuiApplication::clipboard()->setMimeData(Rich);
  F->SelectAll1Click(F->SelectAll1);
  const std::string Before = Text();
  F->Paste1Click(F->Paste1);
  QCOMPARE(Text(), Before);
  QCOMPARE(Ops->SelLength(), static_cast<int32_t>(Before.size()));

  auto* Both = new QMimeData;
  Both->setHtml("<b>bold</b>");
  Both->setText("plain");
  QGuiApplication::clipboard()->setMimeData(Both);
  F->Paste1Click(F->Paste1);
  QCOMPARE(Text(), std::string("plain"));
}

// --- View commands -----------------------------------------------------------------------------

void CommandsTest::viewCommands_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("from");       // the focused control
  QTest::addColumn<QString>("sheet");      // the page shown afterwards
  QTest::addColumn<QString>("to");         // the focused control afterwards
  QTest::addColumn<bool>("committed");     // the pending Builder edit
  QTest::addColumn<QString>("commands");   // the edit commands afterwards
  QTest::newRow("Variables from Memo2")
      << "Variables1" << "Memo2" << "TabSheet1" << "ListBox1" << true << "-----|----";
  QTest::newRow("Editor from Memo2")
      << "Editor1" << "Memo2" << "TabSheet3" << "Memo3" << true << "---PA|---p";
  QTest::newRow("Builder from Memo3")
      << "Builder1" << "Memo3" << "TabSheet2" << "Memo2" << true << "---PA|---p";
  QTest::newRow("Variables from ComboBox1")
      << "Variables1" << "ComboBox1" << "TabSheet1" << "ComboBox1" << false << "-----|----";
  QTest::newRow("Builder while it is shown")
      << "Builder1" << "Memo2" << "TabSheet2" << "Memo2" << false << "---PA|---p";
}

// The switch fires no change of the page control, so only a box that leaves with its page
// commits (through its exit); the focus goes to the first control of the page shown.
void CommandsTest::viewCommands() {
  QFETCH(QString, command);
  QFETCH(QString, from);
  QFETCH(QString, sheet);
  QFETCH(QString, to);
  QFETCH(bool, committed);
  QFETCH(QString, commands);
  // The Variables page has had the focus in Memo1 before: it still gets the focus first.
  FocusBox(Widget("Memo1"));
  F->PageControl1->SetActivePage(F->TabSheet2);
  FocusBox(Widget(from));
  F->Memo2->SetText("pending builder");
  QVERIFY(F->BuilderChanged);

  auto* Item = F->findChild<TMenuItem*>(command);
  QVERIFY(Item != nullptr);
  Item->trigger();
  QCOMPARE(F->PageControl1->ActivePage(), F->findChild<TTabSheet*>(sheet));
  QTRY_COMPARE(F->focusWidget(), Widget(to));
  QCOMPARE(Stored(kBuilderPrefix, "P1"), std::string(committed ? "pending builder" : "builder %V%"));
  QCOMPARE(F->BuilderChanged, !committed);
  QCOMPARE(EditCommandState(*F), commands);
}

// --- Tool bar ----------------------------------------------------------------------------------

void CommandsTest::toolBarButtonsOpeningDialogs_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("shows");  // a message box's text, else the dialog's caption
  QTest::newRow("SpeedItem2") << "SpeedItem2" << "Open Project";
  QTest::newRow("SpeedItem3") << "SpeedItem3" << "Save Project As";
  QTest::newRow("SpeedItem13") << "SpeedItem13" << "Add Variable";
  QTest::newRow("SpeedItem14") << "SpeedItem14" << "Do You want to delete the current variable?";
  QTest::newRow("SpeedItem10") << "SpeedItem10" << "Add Page";
  QTest::newRow("SpeedItem11") << "SpeedItem11" << "Do You want to delete the current page?";
}

// Each button's command starts with its dialog or question; Esc leaves the project as it was.
void CommandsTest::toolBarButtonsOpeningDialogs() {
  QFETCH(QString, button);
  QFETCH(QString, shows);
  QString Shown;
  TModalScript Script;
  Script.Then([&Shown](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    Shown = Box != nullptr ? Box->text() : Modal->windowTitle();
    QTest::keyClick(Modal->focusWidget() ? Modal->focusWidget() : Modal, Qt::Key_Escape);
  });
  auto* Item = F->findChild<TSpeedItem*>(button);
  QVERIFY(Item != nullptr);
  Item->trigger();
  QVERIFY(AllAnswered(Script));
  QCOMPARE(Shown, shows);
  QCOMPARE(Items(*F->ListBox1), QStringList({"V"}));
  QCOMPARE(Items(*F->ComboBox1), QStringList({"P1", "P2"}));
  QVERIFY(!Modified);
}

// Clicking the edit buttons leaves the focus in Memo3, which the commands act on.
void CommandsTest::toolBarEditButtonsKeepTheFocus() {
  FocusBox(Widget("Memo3"));
  auto Click = [this](TSpeedItem* Item) {
    QWidget* Button = F->SpeedBar1->widgetForAction(Item);
    QVERIFY(Button != nullptr && Button->isEnabled());
    QTest::mouseClick(Button, Qt::LeftButton);
    QCOMPARE(F->focusWidget(), static_cast<QWidget*>(F->Memo3));
  };
  F->SelectAll1Click(F->SelectAll1);
  Click(F->SpeedItem8);  // Copy
  QCOMPARE(Clipboard(), QString("editor text"));
  Click(F->SpeedItem7);  // Cut
  QCOMPARE(F->Memo3->Text(), std::string());
  Click(F->SpeedItem6);  // Undo
  QCOMPARE(F->Memo3->Text(), std::string("editor text"));
  F->Memo3->moveCursor(QTextCursor::End);
  Click(F->SpeedItem9);  // Paste
  QCOMPARE(F->Memo3->Text(), std::string("editor texteditor text"));
}

// Build Page, Export Page and New Project from their buttons.
void CommandsTest::toolBarProjectButtons() {
  QTemporaryDir Dir;
  F->DirectoryEdit1->SetText(Dir.path().toStdString());

  F->SpeedItem12->trigger();  // Build Page
  QCOMPARE(F->Memo3->Text(), std::string("builder variable text"));
  QCOMPARE(F->PageControl1->ActivePage(), F->TabSheet3);

  F->SpeedItem5->trigger();  // Export Page
  QFile File(Dir.filePath("p1.txt"));
  QVERIFY(File.open(QIODevice::ReadOnly));
  QCOMPARE(File.readAll(), QByteArray("builder variable text"));

  Modified = false;
  F->SpeedItem1->trigger();  // New Project
  QCOMPARE(F->ComboBox1->ItemCount(), 0);
  QCOMPARE(F->ListBox1->ItemCount(), 0);
}

// --- About -------------------------------------------------------------------------------------

void CommandsTest::aboutShowsTheAboutBox() {
  QWidget* Shown = nullptr;
  TModalScript Script;
  Script.Then([&Shown](QWidget* Modal) {
    Shown = Modal;
    AboutBox->OKButton->click();
  });
  F->About2->trigger();
  QCOMPARE(Script.Pending(), 0);
  QCOMPARE(Shown, static_cast<QWidget*>(AboutBox));
  QVERIFY(!AboutBox->isVisible());
}

QTEST_MAIN(CommandsTest)
#include "forms_commands_test.moc"
