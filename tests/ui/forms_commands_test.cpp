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
QString EditCommandState(const TMainForm& f) {
  auto mark = [](const QAction* item, char letter) { return item->isEnabled() ? letter : '-'; };
  QString s;
  s += mark(f.Undo1, 'U');
  s += mark(f.Cut1, 'X');
  s += mark(f.Copy1, 'C');
  s += mark(f.Paste1, 'P');
  s += mark(f.SelectAll1, 'A');
  s += '|';
  s += mark(f.SpeedItem6, 'u');
  s += mark(f.SpeedItem7, 'x');
  s += mark(f.SpeedItem8, 'c');
  s += mark(f.SpeedItem9, 'p');
  return s;
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }
void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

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
  void FocusBox(QWidget* box);
  QWidget* Widget(const QString& name) const { return f_->findChild<QWidget*>(name); }

  TMainForm* f_ = nullptr;
};

void CommandsTest::initTestCase() {
  ShowForms();
  f_ = MainForm;
}

void CommandsTest::cleanupTestCase() {
  DestroyForms();
  f_ = nullptr;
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

void CommandsTest::FocusBox(QWidget* box) {
  for (TTabSheet* sheet : {f_->TabSheet1, f_->TabSheet2, f_->TabSheet3})
    if (sheet->isAncestorOf(box)) f_->PageControl1->SetActivePage(sheet);
  box->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(f_->focusWidget(), box);
}

// --- Edit commands -----------------------------------------------------------------------------

void CommandsTest::editCommandsInEachBox_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::newRow("Memo1") << "Memo1"
                         << "variable text";
  QTest::newRow("Memo2") << "Memo2"
                         << "builder %V%";
  QTest::newRow("Memo3") << "Memo3"
                         << "editor text";
  QTest::newRow("FilenameEdit1") << "FilenameEdit1"
                                 << "p1.txt";
}

// Enter: Paste and Select All only; Select All enables Cut and Copy; Cut puts the text on the
// clipboard and enables Undo; Undo brings the text back; Paste inserts the clipboard's text.
void CommandsTest::editCommandsInEachBox() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QWidget* box_widget = Widget(box);
  auto* ops = dynamic_cast<TEditOperations*>(box_widget);
  QVERIFY(ops != nullptr);
  FocusBox(box_widget);
  QCOMPARE(EditCommandState(*f_), QString("---PA|---p"));

  f_->SelectAll1Click(f_->SelectAll1);
  QCOMPARE(ops->SelLength(), static_cast<int32_t>(text.size()));
  QCOMPARE(EditCommandState(*f_), QString("-XCPA|-xcp"));

  f_->Copy1Click(f_->Copy1);
  QCOMPARE(Clipboard(), text);
  f_->Cut1Click(f_->Cut1);
  QCOMPARE(Clipboard(), text);
  QCOMPARE(ops->SelLength(), 0);
  QCOMPARE(EditCommandState(*f_), QString("U--PA|u--p"));
  QVERIFY(Modified);

  f_->Undo1Click(f_->Undo1);
  f_->SelectAll1Click(f_->SelectAll1);
  QCOMPARE(ops->SelLength(), static_cast<int32_t>(text.size()));
  SetClipboard("pasted");
  f_->Paste1Click(f_->Paste1);
  QCOMPARE(ops->SelLength(), 0);
  f_->SelectAll1Click(f_->SelectAll1);
  f_->Copy1Click(f_->Copy1);
  QCOMPARE(Clipboard(), QString("pasted"));
  QCOMPARE(f_->focusWidget(), box_widget);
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
  f_->DirectoryEdit1->SetText("/some/dir");
  FocusBox(Widget("Memo2"));
  f_->SelectAll1Click(f_->SelectAll1);
  QCOMPARE(EditCommandState(*f_), QString("-XCPA|-xcp"));

  FocusBox(Widget(control));
  f_->DirectoryEdit1->selectAll();
  QCOMPARE(EditCommandState(*f_), QString("-----|----"));
  SetClipboard("kept");
  f_->Undo1Click(f_->Undo1);
  f_->Cut1Click(f_->Cut1);
  f_->Copy1Click(f_->Copy1);
  f_->Paste1Click(f_->Paste1);
  f_->SelectAll1Click(f_->SelectAll1);
  QCOMPARE(f_->DirectoryEdit1->Text(), std::string("/some/dir"));
  QCOMPARE(f_->DirectoryEdit1->SelLength(), 9);
  QCOMPARE(f_->Memo2->Text(), std::string("builder %V%"));
  QCOMPARE(Clipboard(), QString("kept"));
  QCOMPARE(EditCommandState(*f_), QString("-----|----"));
}

// Cut and Copy follow the selection as it changes: while the mouse drags, on a double click, on
// a key press, and when the program selects.
void CommandsTest::selectionByMouseAndKeyboardEnablesCut() {
  FocusBox(Widget("Memo3"));
  QWidget* view = f_->Memo3->viewport();
  const QPoint from = f_->Memo3->cursorRect(f_->Memo3->textCursor()).center();
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, from + QPoint(40, 0));
  QVERIFY(f_->Memo3->SelLength() > 0);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));
  QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(40, 0));
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));

  QTest::mouseClick(view, Qt::LeftButton, {}, from);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("--"));
  QTest::mouseDClick(view, Qt::LeftButton, {}, from);
  QCOMPARE(f_->Memo3->textCursor().selectedText(), QString("editor"));
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));

  f_->Memo3->moveCursor(QTextCursor::End);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("--"));
  QTest::keyPress(f_->Memo3, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));
  QTest::keyRelease(f_->Memo3, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));
}

void CommandsTest::selectAllFromTheBoxesOwnMenu_data() {
  QTest::addColumn<QString>("box");
  for (const char* box : {"Memo1", "Memo2", "Memo3", "FilenameEdit1"}) QTest::newRow(box) << box;
}

// The box's own context menu selects the whole text without a key or mouse release in the
// box: the menu's and the tool bar's Cut and Copy follow at once, and so does a selection that
// the program clears.
void CommandsTest::selectAllFromTheBoxesOwnMenu() {
  QFETCH(QString, box);
  QWidget* box_widget = Widget(box);
  FocusBox(box_widget);
  QCOMPARE(EditCommandState(*f_).mid(1, 4), QString("--PA"));

  QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                         box_widget->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box_widget, &open);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
  QAction* select_all = nullptr;
  for (QAction* item : menu->actions())
    if (item->text().remove(u'&').startsWith("Select All")) select_all = item;
  QVERIFY(select_all != nullptr && select_all->isEnabled());
  menu->setActiveAction(select_all);
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(dynamic_cast<TEditOperations*>(box_widget)->SelLength() > 0);
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("XC"));
  QCOMPARE(EditCommandState(*f_).mid(7, 2), QString("xc"));
  QTRY_COMPARE(f_->focusWidget(), box_widget);

  if (auto* memo = qobject_cast<QPlainTextEdit*>(box_widget))
    memo->moveCursor(QTextCursor::Start);
  else
    f_->FilenameEdit1->deselect();
  QCOMPARE(EditCommandState(*f_).mid(1, 2), QString("--"));
  QCOMPARE(EditCommandState(*f_).mid(7, 2), QString("--"));
}

void CommandsTest::pasteCommits_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("atOnce");
  QTest::newRow("FilenameEdit1: at once") << "FilenameEdit1"
                                          << "Page~FNE1~"
                                          << "P1"
                                          << "p1.txt" << true;
  QTest::newRow("Memo1: at the next commit") << "Memo1"
                                             << "Var~"
                                             << "V"
                                             << "variable text" << false;
  QTest::newRow("Memo3: at the next commit") << "Memo3"
                                             << "Page~M3~"
                                             << "P1"
                                             << "editor text" << false;
}

void CommandsTest::pasteCommits() {
  QFETCH(QString, box);
  QFETCH(QString, prefix);
  QFETCH(QString, name);
  QFETCH(QString, before);
  QFETCH(bool, atOnce);
  const std::string prefix_bytes = prefix.toStdString();
  const std::string name_bytes = name.toStdString();
  FocusBox(Widget(box));
  f_->SelectAll1Click(f_->SelectAll1);
  SetClipboard("pasted.htm");
  f_->Paste1Click(f_->Paste1);
  QVERIFY(Modified);
  QCOMPARE(Stored(prefix_bytes, name_bytes),
           (atOnce ? QString("pasted.htm") : before).toStdString());
  f_->CheckChange();
  QCOMPARE(Stored(prefix_bytes, name_bytes), std::string("pasted.htm"));
}

void CommandsTest::clipboardKeepsTheExactText_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QByteArray>("text");  // the box's bytes, as loaded
  QTest::addColumn<int>("start");        // the selection, in characters
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("clip");  // what Copy and Cut put on the clipboard
  const QString lf = QStringLiteral("\n");
  const QString latin1_bytes = QString(QChar(0xDCE9)) + "t" + QChar(0xDCE9) + " " + QChar(0xDCFF);
  struct Row {
    const char* Name;
    QByteArray Text;
    int start;
    int count;
    QString clip;
  };
  const Row memo[] = {
      {"no-break space",
       "a\xC2\xA0"
       "b",
       0, 3,
       QString::fromUtf8("a\xC2\xA0"
                         "b")},
      {"soft hyphen",
       "hy\xC2\xAD"
       "phen",
       0, 7,
       QString::fromUtf8("hy\xC2\xAD"
                         "phen")},
      {"zero-width space", "zero\xE2\x80\x8Bwidth", 0, 10,
       QString::fromUtf8("zero\xE2\x80\x8Bwidth")},
      {"line separator",
       "a\xE2\x80\xA8"
       "b",
       0, 3,
       QString::fromUtf8("a\xE2\x80\xA8"
                         "b")},
      {"paragraph separator",
       "a\xE2\x80\xA9"
       "b",
       0, 3, "a" + lf + "b"},
      {"tabs", "\tx\t\t", 0, 4, "\tx\t\t"},
      {"CR LF", "one\r\ntwo\r\n", 0, 8, "one" + lf + "two" + lf},
      {"bytes that are no UTF-8", "\xE9t\xE9 \xFF", 0, 5, latin1_bytes},
      {"part of a later line", "one\r\nx\xC2\xA0y\xE2\x80\xA8z\r\nend", 5, 4,
       QString::fromUtf8("\xC2\xA0y\xE2\x80\xA8z")},
  };
  for (const Row& r : memo)
    QTest::newRow(QByteArray("Memo3: ") + r.Name)
        << "Memo3" << r.Text << r.start << r.count << r.clip;
  const Row line[] = {
      {"no-break space",
       "a\xC2\xA0"
       "b.htm",
       0, 7,
       QString::fromUtf8("a\xC2\xA0"
                         "b.htm")},
      {"soft hyphen and zero-width space", "x\xC2\xAD\xE2\x80\x8By", 1, 2,
       QString::fromUtf8("\xC2\xAD\xE2\x80\x8B")},
      {"tab", "a\tb", 0, 3, "a\tb"},
      {"bytes that are no UTF-8", "\xE9t\xE9 \xFF", 0, 5, latin1_bytes},
  };
  for (const Row& r : line)
    QTest::newRow(QByteArray("FilenameEdit1: ") + r.Name)
        << "FilenameEdit1" << r.Text << r.start << r.count << r.clip;
}

// Copy and Cut put exactly the selected characters on the clipboard, as plain text only; Paste
// puts them back, so the box, the store and the exported page keep every byte.
void CommandsTest::clipboardKeepsTheExactText() {
  QFETCH(QString, box);
  QFETCH(QByteArray, text);
  QFETCH(int, start);
  QFETCH(int, count);
  QFETCH(QString, clip);
  const std::string bytes = text.toStdString();
  QTemporaryDir dir;
  f_->DirectoryEdit1->SetText(dir.path().toStdString());
  QWidget* box_widget = Widget(box);
  auto* box_ops = dynamic_cast<TEditOperations*>(box_widget);
  auto select = [&] {
    if (auto* memo = qobject_cast<TRxRichEdit*>(box_widget)) {
      QTextCursor cursor = memo->textCursor();
      cursor.setPosition(start);
      cursor.setPosition(start + count, QTextCursor::KeepAnchor);
      memo->setTextCursor(cursor);
    } else {
      f_->FilenameEdit1->setSelection(start, count);
    }
    QCOMPARE(box_ops->SelLength(), count);
  };
  auto clipboard_holds_clip = [&] {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->formats(), QStringList{"text/plain"});
    QCOMPARE(data->text(), clip);
  };
  if (box == "Memo3")
    f_->Memo3->SetText(bytes);
  else
    f_->FilenameEdit1->SetText(bytes);
  f_->CheckChange();
  FocusBox(box_widget);

  select();
  f_->Copy1Click(f_->Copy1);
  clipboard_holds_clip();
  f_->Cut1Click(f_->Cut1);
  clipboard_holds_clip();
  QCOMPARE(box_ops->SelLength(), 0);
  f_->Paste1Click(f_->Paste1);
  f_->CheckChange();
  const std::string prefix(box == "Memo3" ? kEditorPrefix : kFileNamePrefix);
  QCOMPARE(QByteArray::fromStdString(Stored(prefix, "P1")), text);
  if (box != "Memo3") return;
  QCOMPARE(QByteArray::fromStdString(f_->Memo3->Text()), text);
  f_->FilenameEdit1->SetText("page.txt");
  f_->SavePage1Click(f_->SavePage1);
  QFile page(dir.filePath("page.txt"));
  QVERIFY(page.open(QIODevice::ReadOnly));
  QCOMPARE(page.readAll(), text);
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
  QWidget* box_widget = Widget(box);
  auto* ops = dynamic_cast<TEditOperations*>(box_widget);
  auto text = [&] { return box == "Memo3" ? f_->Memo3->Text() : f_->FilenameEdit1->Text(); };
  FocusBox(box_widget);
  auto* rich = new QMimeData;
  rich->setHtml("<b>bold</b>");
  QGuiApplication::clipboard()->setMimeData(rich);
  f_->SelectAll1Click(f_->SelectAll1);
  const std::string before = text();
  f_->Paste1Click(f_->Paste1);
  QCOMPARE(text(), before);
  QCOMPARE(ops->SelLength(), static_cast<int32_t>(before.size()));

  auto* both = new QMimeData;
  both->setHtml("<b>bold</b>");
  both->setText("plain");
  QGuiApplication::clipboard()->setMimeData(both);
  f_->Paste1Click(f_->Paste1);
  QCOMPARE(text(), std::string("plain"));
}

// --- View commands -----------------------------------------------------------------------------

void CommandsTest::viewCommands_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("from");      // the focused control
  QTest::addColumn<QString>("sheet");     // the page shown afterwards
  QTest::addColumn<QString>("to");        // the focused control afterwards
  QTest::addColumn<bool>("committed");    // the pending Builder edit
  QTest::addColumn<QString>("commands");  // the edit commands afterwards
  QTest::newRow("Variables from Memo2") << "Variables1"
                                        << "Memo2"
                                        << "TabSheet1"
                                        << "ListBox1" << true << "-----|----";
  QTest::newRow("Editor from Memo2") << "Editor1"
                                     << "Memo2"
                                     << "TabSheet3"
                                     << "Memo3" << true << "---PA|---p";
  QTest::newRow("Builder from Memo3") << "Builder1"
                                      << "Memo3"
                                      << "TabSheet2"
                                      << "Memo2" << true << "---PA|---p";
  QTest::newRow("Variables from ComboBox1") << "Variables1"
                                            << "ComboBox1"
                                            << "TabSheet1"
                                            << "ComboBox1" << false << "-----|----";
  QTest::newRow("Builder while it is shown") << "Builder1"
                                             << "Memo2"
                                             << "TabSheet2"
                                             << "Memo2" << false << "---PA|---p";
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
  f_->PageControl1->SetActivePage(f_->TabSheet2);
  FocusBox(Widget(from));
  f_->Memo2->SetText("pending builder");
  QVERIFY(f_->BuilderChanged);

  auto* item = f_->findChild<TMenuItem*>(command);
  QVERIFY(item != nullptr);
  item->trigger();
  QCOMPARE(f_->PageControl1->ActivePage(), f_->findChild<TTabSheet*>(sheet));
  QTRY_COMPARE(f_->focusWidget(), Widget(to));
  QCOMPARE(Stored(kBuilderPrefix, "P1"),
           std::string(committed ? "pending builder" : "builder %V%"));
  QCOMPARE(f_->BuilderChanged, !committed);
  QCOMPARE(EditCommandState(*f_), commands);
}

// --- Tool bar ----------------------------------------------------------------------------------

void CommandsTest::toolBarButtonsOpeningDialogs_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("shows");  // a message box's text, else the dialog's caption
  QTest::newRow("SpeedItem2") << "SpeedItem2"
                              << "Open Project";
  QTest::newRow("SpeedItem3") << "SpeedItem3"
                              << "Save Project As";
  QTest::newRow("SpeedItem13") << "SpeedItem13"
                               << "Add Variable";
  QTest::newRow("SpeedItem14") << "SpeedItem14"
                               << "Do You want to delete the current variable?";
  QTest::newRow("SpeedItem10") << "SpeedItem10"
                               << "Add Page";
  QTest::newRow("SpeedItem11") << "SpeedItem11"
                               << "Do You want to delete the current page?";
}

// Each button's command starts with its dialog or question; Esc leaves the project as it was.
void CommandsTest::toolBarButtonsOpeningDialogs() {
  QFETCH(QString, button);
  QFETCH(QString, shows);
  QString shown;
  ModalScript script;
  script.Then([&shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    shown = box != nullptr ? box->text() : modal->windowTitle();
    QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
  });
  auto* item = f_->findChild<TSpeedItem*>(button);
  QVERIFY(item != nullptr);
  item->trigger();
  QVERIFY(AllAnswered(script));
  QCOMPARE(shown, shows);
  QCOMPARE(Items(*f_->ListBox1), QStringList({"V"}));
  QCOMPARE(Items(*f_->ComboBox1), QStringList({"P1", "P2"}));
  QVERIFY(!Modified);
}

// Clicking the edit buttons leaves the focus in Memo3, which the commands act on.
void CommandsTest::toolBarEditButtonsKeepTheFocus() {
  FocusBox(Widget("Memo3"));
  auto click = [this](TSpeedItem* item) {
    QWidget* button = f_->SpeedBar1->widgetForAction(item);
    QVERIFY(button != nullptr && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f_->focusWidget(), static_cast<QWidget*>(f_->Memo3));
  };
  f_->SelectAll1Click(f_->SelectAll1);
  click(f_->SpeedItem8);  // Copy
  QCOMPARE(Clipboard(), QString("editor text"));
  click(f_->SpeedItem7);  // Cut
  QCOMPARE(f_->Memo3->Text(), std::string());
  click(f_->SpeedItem6);  // Undo
  QCOMPARE(f_->Memo3->Text(), std::string("editor text"));
  f_->Memo3->moveCursor(QTextCursor::End);
  click(f_->SpeedItem9);  // Paste
  QCOMPARE(f_->Memo3->Text(), std::string("editor texteditor text"));
}

// Build Page, Export Page and New Project from their buttons.
void CommandsTest::toolBarProjectButtons() {
  QTemporaryDir dir;
  f_->DirectoryEdit1->SetText(dir.path().toStdString());

  f_->SpeedItem12->trigger();  // Build Page
  QCOMPARE(f_->Memo3->Text(), std::string("builder variable text"));
  QCOMPARE(f_->PageControl1->ActivePage(), f_->TabSheet3);

  f_->SpeedItem5->trigger();  // Export Page
  QFile file(dir.filePath("p1.txt"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("builder variable text"));

  Modified = false;
  f_->SpeedItem1->trigger();  // New Project
  QCOMPARE(f_->ComboBox1->ItemCount(), 0);
  QCOMPARE(f_->ListBox1->ItemCount(), 0);
}

// --- About -------------------------------------------------------------------------------------

void CommandsTest::aboutShowsTheAboutBox() {
  QWidget* shown = nullptr;
  ModalScript script;
  script.Then([&shown](QWidget* modal) {
    shown = modal;
    AboutBox->OKButton->click();
  });
  f_->About2->trigger();
  QCOMPARE(script.Pending(), 0);
  QCOMPARE(shown, static_cast<QWidget*>(AboutBox));
  QVERIFY(!AboutBox->isVisible());
}

QTEST_MAIN(CommandsTest)
#include "forms_commands_test.moc"
