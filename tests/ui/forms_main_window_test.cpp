// The main window as created: components, menu and tool bar, the start-up state, the caption,
// the directory box's width, and the enabling procedures; the two dialogs' forms.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "directory_edit.h"
#include "edit.h"
#include "filename_edit.h"
#include "grlink.h"
#include "list_controls.h"
#include "main_form.h"
#include "menu_item.h"
#include "page_control.h"
#include "project_keys.h"
#include "reader.h"
#include "rich_edit.h"
#include "speed_bar.h"
#include "text_cell.h"

namespace {

// The three forms created anew, with the program-wide state as at the program's start.
void RecreateForms() {
  // Modified is cleared between the two calls, so CreateForms starts with a clean mark whatever
  // the test before it did. ProjectFileName is not touched here; caption() empties it again
  // itself.
  FreeForms();
  Modified = false;
  CreateForms();
}

// Runs Answer on the next modal widget once it is showing.
void WhenModal(const std::function<void(QWidget*)>& answer) {
  // The zero timer fires only once an event loop runs, and here that is the loop inside exec(). A
  // caller must therefore queue its answer before calling exec(), which blocks until the dialog
  // closes. The lambda holds its own copy of the function because WhenModal has returned by the
  // time it runs.
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal != nullptr);
    answer(modal);
  });
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot it is named after. There is no init() between tests: only startUpState,
// startUpFields and readerConfigured rebuild the forms, and the others share one set. A test that
// fills the lists, the store or ProjectFileName therefore has to empty them again before it ends.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  // The state FormCreate leaves, each on freshly created forms.
  void startUpState_data();
  void startUpState();
  void startUpFields();
  void readerConfigured();

  void menuTable_data();
  void menuTable();
  void menuBarOrderAndShortcuts();
  void toolBarTable();
  void barsOfferNoMenu();
  void panelAndPages();

  void caption_data();
  void caption();
  void resizeKeepsDirectoryBoxAtLeast100_data();
  void resizeKeepsDirectoryBoxAtLeast100();

  void variableControlsFollowSelection();
  void pageControlsFollowSelection();
  void editCommandsFollowActiveBox();

  void addWordFormAnswers();
  void aboutBoxContent();
};

// Creating the forms here lets a single test function be run alone. When RecreateForms replaces
// them, it frees this set first, so cleanupTestCase has just the latest set to free.
void MainWindowTest::initTestCase() { CreateForms(); }

void MainWindowTest::cleanupTestCase() { FreeForms(); }

void MainWindowTest::startUpState_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("enabled");
  // These fall into three groups: RemoveVar1 and SpeedItem14 need a selected variable; Remove1 to
  // BuildandExportAll1 with SpeedItem5, 11 and 12 need a selected page; Undo1 to SelectAll1 with
  // SpeedItem6 to 9 need an active edit box. The three tests of the enabling procedures further
  // down switch the same groups on and off.
  for (const char* disabled : {"RemoveVar1",
                               "Remove1",
                               "SavePage1",
                               "Build1",
                               "BuildAll1",
                               "ExportAll1",
                               "BuildandExportAll1",
                               "SpeedItem5",
                               "SpeedItem11",
                               "SpeedItem12",
                               "SpeedItem14",
                               "Undo1",
                               "Cut1",
                               "Copy1",
                               "Paste1",
                               "SelectAll1",
                               "SpeedItem6",
                               "SpeedItem7",
                               "SpeedItem8",
                               "SpeedItem9"})
    QTest::newRow(disabled) << QString::fromLatin1(disabled) << false;
  // These commands work without a selection, so they must be usable in an empty project.
  // SpeedItem13 and SpeedItem10 are the tool bar's counterparts of AddVar1 and Add1.
  for (const char* enabled : {"New1", "Open1", "Save1", "SaveAs1", "Exit1", "AddVar1", "Add1",
                              "Variables1", "Builder1", "Editor1", "About2", "SpeedItem1",
                              "SpeedItem2", "SpeedItem3", "SpeedItem10", "SpeedItem13"})
    QTest::newRow(enabled) << QString::fromLatin1(enabled) << true;
}

void MainWindowTest::startUpState() {
  QFETCH(QString, name);
  QFETCH(bool, enabled);
  RecreateForms();
  // Menu items and tool bar buttons are both QAction objects, so one lookup by object name serves
  // both kinds. A misspelt or renamed object gives null, and the next line then reports the name.
  QAction* action = MainForm->findChild<QAction*>(name);
  QVERIFY2(action != nullptr, qPrintable(name));
  QCOMPARE(action->isEnabled(), enabled);
}

void MainWindowTest::startUpFields() {
  RecreateForms();
  QCOMPARE(MainForm->windowTitle(), QStringLiteral("Corvane - (NONAME)"));
  QVERIFY(ProjectFileName.empty());
  QVERIFY(!Modified);
  QCOMPARE(MainForm->ListMode, uint8_t{lmNone});
  QVERIFY(!MainForm->VarChanged && !MainForm->BuilderChanged && !MainForm->EditorChanged &&
          !MainForm->FileNameChanged && !MainForm->DirectoryChanged);
  // The sheet numbers do not follow the tab order: TabSheet2, which holds Memo2, is in front at
  // the start, while TabSheet1 is the last tab.
  QCOMPARE(MainForm->PageControl1->ActivePage(), MainForm->TabSheet2);
  // The boxes that need a selection are disabled and empty; the lists and the directory box
  // are not.
  for (TRxRichEdit* box : {MainForm->Memo1, MainForm->Memo2, MainForm->Memo3}) {
    QVERIFY(!box->Enabled());
    QVERIFY(box->Text().empty());
  }
  QVERIFY(!MainForm->FilenameEdit1->Enabled());
  QVERIFY(MainForm->FilenameEdit1->Text().empty());
  QVERIFY(MainForm->DirectoryEdit1->isEnabled());
  QVERIFY(MainForm->ListBox1->isEnabled());
  QVERIFY(MainForm->ComboBox1->isEnabled());
  // An index of -1 means that nothing is selected, which is why the text boxes above are expected
  // to be disabled.
  QCOMPARE(MainForm->ListBox1->ItemIndex(), -1);
  QCOMPARE(MainForm->ComboBox1->ItemIndex(), -1);
}

// FormCreate configures Reader1 as the name check and the page builder need it.
void MainWindowTest::readerConfigured() {
  RecreateForms();
  TReader& reader = *MainForm->Reader1;
  // Codes 0 to 32 are 33 characters, and 31 of them must be delimiters. The exceptions, 10 (line
  // feed) and 13 (carriage return), have to be symbols instead, as checked next, so the reader
  // does not treat a line end as a mere blank.
  for (int c = 0; c <= 32; ++c)
    QCOMPARE(reader.IsDelimiter(static_cast<char>(c)), c != 10 && c != 13);
  QVERIFY(reader.IsSymbol("%"));
  QVERIFY(reader.IsSymbol("\n"));
  QVERIFY(reader.IsSymbol("\r"));
  // Whether a character is a symbol does not settle whether a name may contain it: the name check
  // accepts "_x" and refuses "a~b", yet neither sign is a symbol here.
  QVERIFY(!reader.IsSymbol("_"));
  QVERIFY(!reader.IsSymbol("~"));
  QVERIFY(!reader.IsDelimiter('A'));
}

// Each menu's items in order: name, caption, has a picture.
void MainWindowTest::menuTable_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QString>("pictures");  // one letter per item: p picture, - none, s separator
  // The letters line up with the items by position: "pps" stands for New1 and Open1 with pictures
  // and then the separator N4, and the final "-" is Exit1 without one. Separators are listed under
  // their object names with an empty caption, so the names, captions and letters of a row must
  // have equal length, here 11.
  QTest::newRow("File1") << "File1"
                         << "File" << QStringList{"New1",      "Open1",      "N4",
                                                  "Save1",     "SaveAs1",    "N6",
                                                  "SavePage1", "ExportAll1", "BuildandExportAll1",
                                                  "N1",        "Exit1"}
                         << QStringList{"New Project",
                                        "Open Project",
                                        "",
                                        "Save Project",
                                        "Save Project As...",
                                        "",
                                        "Export Page",
                                        "Export All",
                                        "Build and Export All",
                                        "",
                                        "Exit"}
                         << "ppsp-sp--s-";
  QTest::newRow("Edit1") << "Edit1"
                         << "Edit" << QStringList{"Undo1",  "N3", "Cut1",      "Copy1",
                                                  "Paste1", "N5", "SelectAll1"}
                         << QStringList{"Undo", "", "Cut", "Copy", "Paste", "", "Select All"}
                         << "psppps-";
  QTest::newRow("View1") << "View1"
                         << "View" << QStringList{"Variables1", "Builder1", "Editor1"}
                         << QStringList{"Variables", "Builder", "Editor"} << "---";
  // The object named Help1 is the menu titled "Variable"; the one titled "Help" is Help2. The
  // lookup goes by object name, so the two must not be swapped to suit their titles.
  QTest::newRow("Help1") << "Help1"
                         << "Variable" << QStringList{"AddVar1", "RemoveVar1"}
                         << QStringList{"Add", "Remove"} << "pp";
  QTest::newRow("Page1") << "Page1"
                         << "Page" << QStringList{"Add1", "Remove1", "N2", "Build1", "BuildAll1"}
                         << QStringList{"Add", "Remove", "", "Build", "Build All"} << "ppsp-";
  QTest::newRow("Help2") << "Help2"
                         << "Help" << QStringList{"About2"} << QStringList{"About..."} << "-";
}

void MainWindowTest::menuTable() {
  QFETCH(QString, menu);
  QFETCH(QString, caption);
  QFETCH(QStringList, items);
  QFETCH(QStringList, captions);
  QFETCH(QString, pictures);
  auto* menu_widget = MainForm->findChild<QMenu*>(menu);
  QVERIFY(menu_widget != nullptr);
  QCOMPARE(menu_widget->title(), caption);
  const QList<QAction*> actions = menu_widget->actions();
  // The sizes are compared first because the loop indexes actions by the positions in items; a
  // menu with fewer entries ends the test here instead of being read past its end.
  QCOMPARE(actions.size(), items.size());
  for (int i = 0; i < items.size(); ++i) {
    QCOMPARE(actions[i]->objectName(), items[i]);
    QCOMPARE(actions[i]->text(), captions[i]);
    // Each letter is checked twice, once for the separator and once for the picture. An "s" thus
    // demands a separator without an icon, and a "-" an ordinary item without one.
    QCOMPARE(actions[i]->isSeparator(), pictures[i] == u's');
    QCOMPARE(!actions[i]->icon().isNull(), pictures[i] == u'p');
  }
}

void MainWindowTest::menuBarOrderAndShortcuts() {
  QStringList titles;
  for (QAction* action : MainForm->MainMenu1->actions()) titles << action->text();
  QCOMPARE(titles, (QStringList{"File", "Edit", "View", "Variable", "Page", "Help"}));
  // Ctrl+O and Ctrl+S are the only shortcuts.
  for (TMenuItem* item : MainForm->findChildren<TMenuItem*>()) {
    // A default QKeySequence is empty, so an item other than Open1 and Save1 fails as soon as it
    // gains a shortcut.
    QKeySequence expected;
    if (item == MainForm->Open1) expected = QKeySequence(Qt::CTRL | Qt::Key_O);
    if (item == MainForm->Save1) expected = QKeySequence(Qt::CTRL | Qt::Key_S);
    QCOMPARE(item->shortcut(), expected);
  }
}

// The 13 buttons left to right with their hints, pictures and left edges, and the gaps
// between the groups: 24 x 23 buttons, 3 pixels from the bar's left and top edges, in a bar 29
// pixels high.
void MainWindowTest::toolBarTable() {
  // Each entry reads name:hint@left edge. Neighbours are 24 pixels apart, the button width, and a
  // separator adds 8: SpeedItem2 at 27 ends at 51, so SpeedItem3 starts at 59. Separators carry no
  // position of their own, so a wrong gap shows up as a shifted edge on each button after it.
  const QStringList expected{"SpeedItem1:New Project@3",
                             "SpeedItem2:Open Project@27",
                             "|",
                             "SpeedItem3:Save Project@59",
                             "SpeedItem5:Export Page@83",
                             "|",
                             "SpeedItem6:Undo@115",
                             "|",
                             "SpeedItem7:Cut@147",
                             "SpeedItem8:Copy@171",
                             "SpeedItem9:Paste@195",
                             "|",
                             "SpeedItem13:Add Variable...@227",
                             "SpeedItem14:Remove Variable@251",
                             "|",
                             "SpeedItem10:Add Page...@283",
                             "SpeedItem11:Remove Page@307",
                             "|",
                             "SpeedItem12:Build Page@339"};
  // This pairs each button with the menu item whose picture it must share. The hints cannot serve
  // for that, since "Add Variable..." belongs to a menu item captioned just "Add". A new button
  // needs an entry here as well as in the list above.
  const QHash<QString, QString> menu_item_of{
      {"SpeedItem1", "New1"},        {"SpeedItem2", "Open1"},  {"SpeedItem3", "Save1"},
      {"SpeedItem5", "SavePage1"},   {"SpeedItem6", "Undo1"},  {"SpeedItem7", "Cut1"},
      {"SpeedItem8", "Copy1"},       {"SpeedItem9", "Paste1"}, {"SpeedItem13", "AddVar1"},
      {"SpeedItem14", "RemoveVar1"}, {"SpeedItem10", "Add1"},  {"SpeedItem11", "Remove1"},
      {"SpeedItem12", "Build1"}};
  // The window has to be on screen before the sizes and positions are read, because the layout
  // settles the buttons' geometry when it is shown.
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  QCOMPARE(MainForm->SpeedBar1->height(), 29);
  QCOMPARE(MainForm->SpeedBar1->width(), MainForm->width());
  QStringList actual;
  for (QAction* action : MainForm->SpeedBar1->actions()) {
    if (action->isSeparator()) {
      actual << "|";
      continue;
    }
    // The pictures are SVG: this fails when Qt's SVG icon engine is missing.
    QVERIFY2(!action->icon().pixmap(16, 16).isNull(), qPrintable(action->objectName()));
    QWidget* button = MainForm->SpeedBar1->widgetForAction(action);
    QVERIFY(button != nullptr);
    // The edit commands follow the box that has the focus. A button that took the focus when
    // clicked would draw it away from the very box that Cut or Paste is meant for.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->size(), QSize(24, 23));
    QCOMPARE(button->y(), 3);
    // The picture of the menu item that the button stands for.
    QAction* item = MainForm->findChild<QAction*>(menu_item_of.value(action->objectName()));
    QVERIFY2(item != nullptr, qPrintable(action->objectName()));
    // Comparing the rendered images checks what the user sees, even if the two actions hold
    // separate icon objects.
    QCOMPARE(action->icon().pixmap(16, 16).toImage(), item->icon().pixmap(16, 16).toImage());
    actual << action->objectName() + ":" + action->toolTip() + "@" + QString::number(button->x());
  }
  QCOMPARE(actual, expected);
}

// A right click on the tool bar or the menu bar opens nothing, so the bar cannot be hidden.
void MainWindowTest::barsOfferNoMenu() {
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  for (QWidget* bar :
       {static_cast<QWidget*>(MainForm->SpeedBar1), static_cast<QWidget*>(MainForm->MainMenu1)}) {
    // The point lies 5 pixels from the right edge, halfway down. At the designed width of 576 that
    // is x = 571, well past the last tool button, which ends at 339 + 24 = 363, so the click lands
    // on the bar itself and not on a button.
    const QPoint at(bar->width() - 5, bar->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &click);
    // The event is delivered at once, but a menu could still be opened from the event loop, so the
    // loop gets 20 ms before the check that no popup is showing.
    QTest::qWait(20);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }
  QVERIFY(MainForm->SpeedBar1->isVisible());
}

void MainWindowTest::panelAndPages() {
  QCOMPARE(MainForm->Label1->text(), QStringLiteral("Page"));
  QCOMPARE(MainForm->Label2->text(), QStringLiteral("General Directory"));
  QCOMPARE(MainForm->Grlink1->Caption(), std::string("File"));
  QCOMPARE(MainForm->ComboBox1->width(), 145);
  QCOMPARE(MainForm->FilenameEdit1->width(), 153);
  // The three boxes stand 7 pixels apart: 8 + 145 + 7 = 160 for the file name box and 160 + 153 +
  // 7 = 320 for the directory box.
  QCOMPARE(MainForm->ComboBox1->pos(), QPoint(8, 17));
  QCOMPARE(MainForm->FilenameEdit1->pos(), QPoint(160, 17));
  QCOMPARE(MainForm->DirectoryEdit1->pos(), QPoint(320, 16));
  QCOMPARE(MainForm->Panel1->height(), 43);
  QCOMPARE(MainForm->PageControl1->tabPosition(), QTabWidget::South);
  QStringList tabs;
  for (int i = 0; i < MainForm->PageControl1->count(); ++i)
    tabs << MainForm->PageControl1->tabText(i);
  QCOMPARE(tabs, (QStringList{"Builder", "Editor", "Variables"}));
  QCOMPARE(MainForm->PageControl1->widget(2), MainForm->TabSheet1);
  QVERIFY(MainForm->TabSheet1->isAncestorOf(MainForm->ListBox1));
  QVERIFY(MainForm->TabSheet1->isAncestorOf(MainForm->Memo1));
  QVERIFY(MainForm->TabSheet2->isAncestorOf(MainForm->Memo2));
  QVERIFY(MainForm->TabSheet3->isAncestorOf(MainForm->Memo3));
  QCOMPARE(MainForm->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void MainWindowTest::caption_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QString>("caption");
  // The caption rule's table is the core's; these rows show the window uses it.
  QTest::newRow("no name") << ""
                           << "Corvane - (NONAME)";
  // The directory and only the last extension are dropped, so the first dot of the name survives.
  QTest::newRow("two dots") << "D:\\p\\my.plan.cvw"
                            << "Corvane - my.plan";
}

void MainWindowTest::caption() {
  QFETCH(QString, fileName);
  QFETCH(QString, caption);
  ProjectFileName = fileName.toStdString();
  MainForm->UpdateCaption();
  QCOMPARE(MainForm->windowTitle(), caption);
  // The name is program-wide and the window is shared with the later tests, so both go back to the
  // unnamed state.
  ProjectFileName.clear();
  MainForm->UpdateCaption();
}

void MainWindowTest::resizeKeepsDirectoryBoxAtLeast100_data() {
  QTest::addColumn<int>("windowWidth");
  QTest::addColumn<int>("boxWidth");
  // W = panel width - 145 - 153 - 4 * 8
  QTest::newRow("designed") << 576 << 246;
  // The fixed parts add up to 145 + 153 + 32 = 330, so the box gets the window width less 330: 576
  // gives 246 and 800 gives 470. The widths 431 and 430 then test the limit from just above and
  // exactly on it.
  QTest::newRow("wider") << 800 << 470;
  QTest::newRow("W just above 100") << 431 << 101;
  QTest::newRow("W exactly 100") << 430 << 100;
  // Here the formula gives 330 - 330 = 0, and the minimum of 100 takes over.
  QTest::newRow("narrow") << 330 << 100;
}

void MainWindowTest::resizeKeepsDirectoryBoxAtLeast100() {
  QFETCH(int, windowWidth);
  QFETCH(int, boxWidth);
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  MainForm->resize(windowWidth, MainForm->height());
  // The window system may apply the new size later, so this polls until the panel has it. The box
  // is then read without waiting, so its width has to be adjusted along with the panel's.
  QTRY_COMPARE(MainForm->Panel1->width(), windowWidth);
  QCOMPARE(MainForm->DirectoryEdit1->width(), boxWidth);
}

void MainWindowTest::variableControlsFollowSelection() {
  TMainForm& f = *MainForm;
  // Memo1 is enabled only if the selected variable has a text cell in the store, so B, the entry
  // selected below, gets one. A is merely listed and never selected.
  AddTextEntry(*f.DList1, ProjectKey(kVarPrefix, "B"));
  f.ListBox1->AddItem("A");
  f.ListBox1->AddItem("B");
  f.ListBox1->SetItemIndex(1);
  f.UpdateVariableControls();
  QVERIFY(f.RemoveVar1->isEnabled());
  QVERIFY(f.SpeedItem14->isEnabled());
  QVERIFY(f.Memo1->Enabled());
  // The box is filled so that the check for an empty box after deselecting proves that
  // UpdateVariableControls cleared it.
  f.Memo1->SetText("text of B");

  f.ListBox1->SetItemIndex(-1);
  f.UpdateVariableControls();
  QVERIFY(!f.RemoveVar1->isEnabled());
  QVERIFY(!f.SpeedItem14->isEnabled());
  QVERIFY(!f.Memo1->Enabled());
  QVERIFY(f.Memo1->Text().empty());
  // The add commands and the list are untouched.
  QVERIFY(f.AddVar1->isEnabled() && f.SpeedItem13->isEnabled() && f.ListBox1->isEnabled());
  // The list is emptied and the controls are updated before the store is cleared, which leaves the
  // shared form without a selection or entries for the next test.
  f.ListBox1->ClearItems();
  f.UpdateVariableControls();
  f.DList1->Clear();
}

void MainWindowTest::pageControlsFollowSelection() {
  TMainForm& f = *MainForm;
  // BuildAll1, ExportAll1 and BuildandExportAll1 belong here too: they are expected to go off with
  // the rest when no page is selected.
  const QList<QAction*> commands{f.Remove1,    f.SavePage1,   f.Build1,
                                 f.BuildAll1,  f.ExportAll1,  f.BuildandExportAll1,
                                 f.SpeedItem5, f.SpeedItem11, f.SpeedItem12};
  // A page is stored under three keys, one for each of its boxes, and a box whose entry is missing
  // stays disabled. All three are needed for the check on Memo2, Memo3 and FilenameEdit1.
  for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
    AddTextEntry(*f.DList1, ProjectKey(prefix, "MY PAGE"));
  f.ComboBox1->AddItem("MY PAGE");
  f.ComboBox1->SetItemIndex(0);
  f.UpdatePageControls();
  for (QAction* command : commands)
    QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
  QVERIFY(f.Memo2->Enabled() && f.Memo3->Enabled() && f.FilenameEdit1->Enabled());
  f.Memo2->SetText("builder");
  f.Memo3->SetText("editor");
  f.FilenameEdit1->SetText("index.htm");

  f.ComboBox1->SetItemIndex(-1);
  f.UpdatePageControls();
  for (QAction* command : commands)
    QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
  QVERIFY(!f.Memo2->Enabled() && !f.Memo3->Enabled() && !f.FilenameEdit1->Enabled());
  QVERIFY(f.Memo2->Text().empty() && f.Memo3->Text().empty() && f.FilenameEdit1->Text().empty());
  // Adding a page and setting the general directory do not depend on a selected page, so they stay
  // enabled.
  QVERIFY(f.Add1->isEnabled() && f.SpeedItem10->isEnabled() && f.DirectoryEdit1->isEnabled());
  f.ComboBox1->ClearItems();
  f.UpdatePageControls();
  f.DList1->Clear();
}

void MainWindowTest::editCommandsFollowActiveBox() {
  TMainForm& f = *MainForm;
  const QList<QAction*> menu_items{f.Undo1, f.Cut1, f.Copy1, f.Paste1, f.SelectAll1};
  const QList<QAction*> buttons{f.SpeedItem6, f.SpeedItem7, f.SpeedItem8, f.SpeedItem9};
  // The result is one digit per command: Undo, Cut, Copy, Paste and Select All from the menu, a
  // slash, then Undo, Cut, Copy and Paste from the tool bar, which has no Select All. "00011/0001"
  // thus means Paste and Select All in the menu and Paste on the bar.
  auto state = [&] {
    QString s;
    for (QAction* a : menu_items) s += a->isEnabled() ? u'1' : u'0';
    s += u'/';
    for (QAction* a : buttons) s += a->isEnabled() ? u'1' : u'0';
    return s;
  };
  // A page has to be selected first, since Memo2 and FilenameEdit1 are disabled without one and a
  // disabled widget cannot take the focus.
  for (std::string_view prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
    AddTextEntry(*f.DList1, ProjectKey(prefix, "P"));
  f.ComboBox1->AddItem("P");
  f.ComboBox1->SetItemIndex(0);
  f.UpdatePageControls();

  // An empty box: Paste and Select All only.
  f.Memo2->setFocus();
  f.UpdateEditCommands();
  QCOMPARE(state(), QStringLiteral("00011/0001"));

  // Selected text: Cut and Copy too; an edit that can be undone: Undo too.
  f.Memo2->setFocus();
  // The text is typed rather than set so that the box has an edit to undo; selecting it then
  // enables Cut and Copy.
  QTest::keyClicks(f.Memo2, "abc");
  f.Memo2->selectAll();
  f.UpdateEditCommands();
  QCOMPARE(state(), QStringLiteral("11111/1111"));

  // The file-name box is an edit box as well.
  f.FilenameEdit1->setFocus();
  f.FilenameEdit1->SetText("x.htm");
  f.FilenameEdit1->selectAll();
  f.UpdateEditCommands();
  // mid(1, 2) picks the second and third digits, Cut and Copy in the menu; the other commands are
  // left unchecked for this box.
  QCOMPARE(state().mid(1, 2), QStringLiteral("11"));

  // The directory box and the lists are not, even with selected text.
  f.DirectoryEdit1->setFocus();
  f.DirectoryEdit1->SetText("/tmp");
  f.DirectoryEdit1->selectAll();
  f.UpdateEditCommands();
  QCOMPARE(state(), QStringLiteral("00000/0000"));
  f.ListBox1->setFocus();
  f.UpdateEditCommands();
  QCOMPARE(state(), QStringLiteral("00000/0000"));

  // The directory belongs to no page, so removing the page would not clear it, and it has to be
  // emptied separately.
  f.DirectoryEdit1->SetText("");
  f.ComboBox1->ClearItems();
  f.UpdatePageControls();
  f.DList1->Clear();
}

void MainWindowTest::addWordFormAnswers() {
  TAddWordForm& d = *AddWordForm;
  QCOMPARE(d.size(), QSize(313, 104));
  QCOMPARE(d.Label1->text(), QStringLiteral("Enter Name"));
  QCOMPARE(d.OKBtn->text(), QStringLiteral("OK"));
  QCOMPARE(d.cancel_btn->text(), QStringLiteral("Cancel"));
  QVERIFY(d.OKBtn->isDefault());

  // Enter presses OK.
  WhenModal([](QWidget* modal) {
    auto* edit = modal->findChild<TEdit*>("Edit1");
    QVERIFY(edit != nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "lives9");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  // exec() runs the queued answer and returns once Enter has closed the dialog. The box still
  // holds its text afterwards, so the name can be read after the dialog has closed.
  QCOMPARE(d.exec(), int(QDialog::Accepted));
  QCOMPARE(d.Edit1->Text(), std::string("lives9"));

  // Esc and the Cancel button answer Cancel.
  WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  QCOMPARE(d.exec(), int(QDialog::Rejected));
  // The button's object name is "CancelBtn" although the member is cancel_btn; findChild needs the
  // object name.
  WhenModal([](QWidget* modal) { modal->findChild<QPushButton*>("CancelBtn")->click(); });
  QCOMPARE(d.exec(), int(QDialog::Rejected));
}

void MainWindowTest::aboutBoxContent() {
  TAboutBox& a = *AboutBox;
  QCOMPARE(a.windowTitle(), QStringLiteral("About"));
  QCOMPARE(a.size(), QSize(275, 232));
  QCOMPARE(a.ProductName->text(), QStringLiteral("Corvane"));
  QCOMPARE(a.Version->text(), QStringLiteral("Version 1.1"));
  QCOMPARE(a.Label1->text(), QStringLiteral("Velmora"));
  // The caption and the target are separate values of the link, so a change of address has to be
  // made to both.
  QCOMPARE(a.Grlink1->Caption(), std::string("https://velmora.example.com/"));
  QCOMPARE(a.Grlink1->URL, std::string("https://velmora.example.com/"));
  QVERIFY(!a.ProgramIcon->pixmap().isNull());
  WhenModal([](QWidget* modal) { modal->findChild<QPushButton*>("OKButton")->click(); });
  QCOMPARE(a.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(MainWindowTest)
#include "forms_main_window_test.moc"
