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
  FreeForms();
  Modified = false;
  CreateForms();
}

// Runs Answer on the next modal widget once it is showing.
void WhenModal(std::function<void(QWidget*)> Answer) {
  QTimer::singleShot(0, [Answer] {
    QWidget* Modal = QApplication::activeModalWidget();
    QVERIFY(Modal != nullptr);
    Answer(Modal);
  });
}

}  // namespace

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

void MainWindowTest::initTestCase() {
  CreateForms();
}

void MainWindowTest::cleanupTestCase() {
  FreeForms();
}

void MainWindowTest::startUpState_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("enabled");
  for (const char* Off : {"RemoveVar1", "Remove1", "SavePage1", "Build1", "BuildAll1",
                          "ExportAll1", "BuildandExportAll1", "SpeedItem5", "SpeedItem11",
                          "SpeedItem12", "SpeedItem14", "Undo1", "Cut1", "Copy1", "Paste1",
                          "SelectAll1", "SpeedItem6", "SpeedItem7", "SpeedItem8", "SpeedItem9"})
    QTest::newRow(Off) << QString::fromLatin1(Off) << false;
  for (const char* On : {"New1", "Open1", "Save1", "SaveAs1", "Exit1", "AddVar1", "Add1",
                         "Variables1", "Builder1", "Editor1", "About2", "SpeedItem1",
                         "SpeedItem2", "SpeedItem3", "SpeedItem10", "SpeedItem13"})
    QTest::newRow(On) << QString::fromLatin1(On) << true;
}

void MainWindowTest::startUpState() {
  QFETCH(QString, name);
  QFETCH(bool, enabled);
  RecreateForms();
  QAction* Action = MainForm->findChild<QAction*>(name);
  QVERIFY2(Action != nullptr, qPrintable(name));
  QCOMPARE(Action->isEnabled(), enabled);
}

void MainWindowTest::startUpFields() {
  RecreateForms();
  QCOMPARE(MainForm->windowTitle(), QStringLiteral("Corvane - (NONAME)"));
  QVERIFY(ProjectFileName.empty());
  QVERIFY(!Modified);
  QCOMPARE(MainForm->ListMode, uint8_t{lmNone});
  QVERIFY(!MainForm->VarChanged && !MainForm->BuilderChanged && !MainForm->EditorChanged &&
          !MainForm->FileNameChanged && !MainForm->DirectoryChanged);
  QCOMPARE(MainForm->PageControl1->ActivePage(), MainForm->TabSheet2);
  // The boxes that need a selection are disabled and empty; the lists and the directory box
  // are not.
  for (TRxRichEdit* Box : {MainForm->Memo1, MainForm->Memo2, MainForm->Memo3}) {
    QVERIFY(!Box->Enabled());
    QVERIFY(Box->Text().empty());
  }
  QVERIFY(!MainForm->FilenameEdit1->Enabled());
  QVERIFY(MainForm->FilenameEdit1->Text().empty());
  QVERIFY(MainForm->DirectoryEdit1->isEnabled());
  QVERIFY(MainForm->ListBox1->isEnabled());
  QVERIFY(MainForm->ComboBox1->isEnabled());
  QCOMPARE(MainForm->ListBox1->ItemIndex(), -1);
  QCOMPARE(MainForm->ComboBox1->ItemIndex(), -1);
}

// FormCreate configures Reader1 as the name check and the page builder need it.
void MainWindowTest::readerConfigured() {
  RecreateForms();
  TReader& Reader = *MainForm->Reader1;
  for (int C = 0; C <= 32; ++C)
    QCOMPARE(Reader.IsDelimiter(static_cast<char>(C)), C != 10 && C != 13);
  QVERIFY(Reader.IsSymbol("%"));
  QVERIFY(Reader.IsSymbol("\n"));
  QVERIFY(Reader.IsSymbol("\r"));
  QVERIFY(!Reader.IsSymbol("_"));
  QVERIFY(!Reader.IsSymbol("~"));
  QVERIFY(!Reader.IsDelimiter('A'));
}

// Each menu's items in order: name, caption, has a picture.
void MainWindowTest::menuTable_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QString>("pictures");  // one letter per item: p picture, - none, s separator
  QTest::newRow("File1") << "File1" << "File"
      << QStringList{"New1", "Open1", "N4", "Save1", "SaveAs1", "N6", "SavePage1", "ExportAll1",
                     "BuildandExportAll1", "N1", "Exit1"}
      << QStringList{"New Project", "Open Project", "", "Save Project", "Save Project As...", "",
                     "Export Page", "Export All", "Build and Export All", "", "Exit"}
      << "ppsp-sp--s-";
  QTest::newRow("Edit1") << "Edit1" << "Edit"
      << QStringList{"Undo1", "N3", "Cut1", "Copy1", "Paste1", "N5", "SelectAll1"}
      << QStringList{"Undo", "", "Cut", "Copy", "Paste", "", "Select All"} << "psppps-";
  QTest::newRow("View1") << "View1" << "View"
      << QStringList{"Variables1", "Builder1", "Editor1"}
      << QStringList{"Variables", "Builder", "Editor"} << "---";
  QTest::newRow("Help1") << "Help1" << "Variable" << QStringList{"AddVar1", "RemoveVar1"}
      << QStringList{"Add", "Remove"} << "pp";
  QTest::newRow("Page1") << "Page1" << "Page"
      << QStringList{"Add1", "Remove1", "N2", "Build1", "BuildAll1"}
      << QStringList{"Add", "Remove", "", "Build", "Build All"} << "ppsp-";
  QTest::newRow("Help2") << "Help2" << "Help" << QStringList{"About2"}
      << QStringList{"About..."} << "-";
}

void MainWindowTest::menuTable() {
  QFETCH(QString, menu);
  QFETCH(QString, caption);
  QFETCH(QStringList, items);
  QFETCH(QStringList, captions);
  QFETCH(QString, pictures);
  auto* MenuWidget = MainForm->findChild<QMenu*>(menu);
  QVERIFY(MenuWidget != nullptr);
  QCOMPARE(MenuWidget->title(), caption);
  const QList<QAction*> Actions = MenuWidget->actions();
  QCOMPARE(Actions.size(), items.size());
  for (int I = 0; I < items.size(); ++I) {
    QCOMPARE(Actions[I]->objectName(), items[I]);
    QCOMPARE(Actions[I]->text(), captions[I]);
    QCOMPARE(Actions[I]->isSeparator(), pictures[I] == u's');
    QCOMPARE(!Actions[I]->icon().isNull(), pictures[I] == u'p');
  }
}

void MainWindowTest::menuBarOrderAndShortcuts() {
  QStringList Titles;
  for (QAction* Action : MainForm->MainMenu1->actions()) Titles << Action->text();
  QCOMPARE(Titles, (QStringList{"File", "Edit", "View", "Variable", "Page", "Help"}));
  // Ctrl+O and Ctrl+S are the only shortcuts.
  for (TMenuItem* Item : MainForm->findChildren<TMenuItem*>()) {
    QKeySequence Expected;
    if (Item == MainForm->Open1) Expected = QKeySequence(Qt::CTRL | Qt::Key_O);
    if (Item == MainForm->Save1) Expected = QKeySequence(Qt::CTRL | Qt::Key_S);
    QCOMPARE(Item->shortcut(), Expected);
  }
}

// The 13 buttons left to right with their hints, pictures and left edges, and the gaps
// between the groups: 24 x 23 buttons, 3 pixels from the bar's left and top edges, in a bar 29
// pixels high.
void MainWindowTest::toolBarTable() {
  const QStringList Expected{
      "SpeedItem1:New Project@3", "SpeedItem2:Open Project@27", "|",
      "SpeedItem3:Save Project@59", "SpeedItem5:Export Page@83", "|", "SpeedItem6:Undo@115",
      "|", "SpeedItem7:Cut@147", "SpeedItem8:Copy@171", "SpeedItem9:Paste@195", "|",
      "SpeedItem13:Add Variable...@227", "SpeedItem14:Remove Variable@251", "|",
      "SpeedItem10:Add Page...@283", "SpeedItem11:Remove Page@307", "|",
      "SpeedItem12:Build Page@339"};
  const QHash<QString, QString> MenuItemOf{
      {"SpeedItem1", "New1"},      {"SpeedItem2", "Open1"},       {"SpeedItem3", "Save1"},
      {"SpeedItem5", "SavePage1"}, {"SpeedItem6", "Undo1"},       {"SpeedItem7", "Cut1"},
      {"SpeedItem8", "Copy1"},     {"SpeedItem9", "Paste1"},      {"SpeedItem13", "AddVar1"},
      {"SpeedItem14", "RemoveVar1"}, {"SpeedItem10", "Add1"},     {"SpeedItem11", "Remove1"},
      {"SpeedItem12", "Build1"}};
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  QCOMPARE(MainForm->SpeedBar1->height(), 29);
  QCOMPARE(MainForm->SpeedBar1->width(), MainForm->width());
  QStringList Actual;
  for (QAction* Action : MainForm->SpeedBar1->actions()) {
    if (Action->isSeparator()) {
      Actual << "|";
      continue;
    }
    // The pictures are SVG: this fails when Qt's SVG icon engine is missing.
    QVERIFY2(!Action->icon().pixmap(16, 16).isNull(), qPrintable(Action->objectName()));
    QWidget* Button = MainForm->SpeedBar1->widgetForAction(Action);
    QVERIFY(Button != nullptr);
    QCOMPARE(Button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Button->size(), QSize(24, 23));
    QCOMPARE(Button->y(), 3);
    // The picture of the menu item that the button stands for.
    QAction* Item = MainForm->findChild<QAction*>(MenuItemOf.value(Action->objectName()));
    QVERIFY2(Item != nullptr, qPrintable(Action->objectName()));
    QCOMPARE(Action->icon().pixmap(16, 16).toImage(), Item->icon().pixmap(16, 16).toImage());
    Actual << Action->objectName() + ":" + Action->toolTip() + "@" +
                  QString::number(Button->x());
  }
  QCOMPARE(Actual, Expected);
}

// A right click on the tool bar or the menu bar opens nothing, so the bar cannot be hidden.
void MainWindowTest::barsOfferNoMenu() {
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  for (QWidget* Bar : {static_cast<QWidget*>(MainForm->SpeedBar1),
                       static_cast<QWidget*>(MainForm->MainMenu1)}) {
    const QPoint At(Bar->width() - 5, Bar->height() / 2);
    QContextMenuEvent Click(QContextMenuEvent::Mouse, At, Bar->mapToGlobal(At));
    QApplication::sendEvent(Bar, &Click);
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
  QCOMPARE(MainForm->ComboBox1->pos(), QPoint(8, 17));
  QCOMPARE(MainForm->FilenameEdit1->pos(), QPoint(160, 17));
  QCOMPARE(MainForm->DirectoryEdit1->pos(), QPoint(320, 16));
  QCOMPARE(MainForm->Panel1->height(), 43);
  QCOMPARE(MainForm->PageControl1->tabPosition(), QTabWidget::South);
  QStringList Tabs;
  for (int I = 0; I < MainForm->PageControl1->count(); ++I)
    Tabs << MainForm->PageControl1->tabText(I);
  QCOMPARE(Tabs, (QStringList{"Builder", "Editor", "Variables"}));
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
  QTest::newRow("no name") << "" << "Corvane - (NONAME)";
  QTest::newRow("two dots") << "D:\\p\\my.plan.cvw" << "Corvane - my.plan";
}

void MainWindowTest::caption() {
  QFETCH(QString, fileName);
  QFETCH(QString, caption);
  ProjectFileName = fileName.toStdString();
  MainForm->UpdateCaption();
  QCOMPARE(MainForm->windowTitle(), caption);
  ProjectFileName.clear();
  MainForm->UpdateCaption();
}

void MainWindowTest::resizeKeepsDirectoryBoxAtLeast100_data() {
  QTest::addColumn<int>("windowWidth");
  QTest::addColumn<int>("boxWidth");
  // W = panel width - 145 - 153 - 4 * 8
  QTest::newRow("designed") << 576 << 246;
  QTest::newRow("wider") << 800 << 470;
  QTest::newRow("W just above 100") << 431 << 101;
  QTest::newRow("W exactly 100") << 430 << 100;
  QTest::newRow("narrow") << 330 << 100;
}

void MainWindowTest::resizeKeepsDirectoryBoxAtLeast100() {
  QFETCH(int, windowWidth);
  QFETCH(int, boxWidth);
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  MainForm->resize(windowWidth, MainForm->height());
  QTRY_COMPARE(MainForm->Panel1->width(), windowWidth);
  QCOMPARE(MainForm->DirectoryEdit1->width(), boxWidth);
}

void MainWindowTest::variableControlsFollowSelection() {
  TMainForm& F = *MainForm;
  AddTextEntry(*F.DList1, ProjectKey(kVarPrefix, "B"));
  F.ListBox1->AddItem("A");
  F.ListBox1->AddItem("B");
  F.ListBox1->SetItemIndex(1);
  F.UpdateVariableControls();
  QVERIFY(F.RemoveVar1->isEnabled());
  QVERIFY(F.SpeedItem14->isEnabled());
  QVERIFY(F.Memo1->Enabled());
  F.Memo1->SetText("text of B");

  F.ListBox1->SetItemIndex(-1);
  F.UpdateVariableControls();
  QVERIFY(!F.RemoveVar1->isEnabled());
  QVERIFY(!F.SpeedItem14->isEnabled());
  QVERIFY(!F.Memo1->Enabled());
  QVERIFY(F.Memo1->Text().empty());
  // The add commands and the list are untouched.
  QVERIFY(F.AddVar1->isEnabled() && F.SpeedItem13->isEnabled() && F.ListBox1->isEnabled());
  F.ListBox1->ClearItems();
  F.UpdateVariableControls();
  F.DList1->Clear();
}

void MainWindowTest::pageControlsFollowSelection() {
  TMainForm& F = *MainForm;
  const QList<QAction*> Commands{F.Remove1, F.SavePage1, F.Build1, F.BuildAll1, F.ExportAll1,
                                 F.BuildandExportAll1, F.SpeedItem5, F.SpeedItem11,
                                 F.SpeedItem12};
  for (std::string_view Prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
    AddTextEntry(*F.DList1, ProjectKey(Prefix, "MY PAGE"));
  F.ComboBox1->AddItem("MY PAGE");
  F.ComboBox1->SetItemIndex(0);
  F.UpdatePageControls();
  for (QAction* Command : Commands) QVERIFY2(Command->isEnabled(), qPrintable(Command->objectName()));
  QVERIFY(F.Memo2->Enabled() && F.Memo3->Enabled() && F.FilenameEdit1->Enabled());
  F.Memo2->SetText("builder");
  F.Memo3->SetText("editor");
  F.FilenameEdit1->SetText("index.htm");

  F.ComboBox1->SetItemIndex(-1);
  F.UpdatePageControls();
  for (QAction* Command : Commands) QVERIFY2(!Command->isEnabled(), qPrintable(Command->objectName()));
  QVERIFY(!F.Memo2->Enabled() && !F.Memo3->Enabled() && !F.FilenameEdit1->Enabled());
  QVERIFY(F.Memo2->Text().empty() && F.Memo3->Text().empty() && F.FilenameEdit1->Text().empty());
  QVERIFY(F.Add1->isEnabled() && F.SpeedItem10->isEnabled() && F.DirectoryEdit1->isEnabled());
  F.ComboBox1->ClearItems();
  F.UpdatePageControls();
  F.DList1->Clear();
}

void MainWindowTest::editCommandsFollowActiveBox() {
  TMainForm& F = *MainForm;
  const QList<QAction*> Menu{F.Undo1, F.Cut1, F.Copy1, F.Paste1, F.SelectAll1};
  const QList<QAction*> Buttons{F.SpeedItem6, F.SpeedItem7, F.SpeedItem8, F.SpeedItem9};
  auto State = [&] {
    QString S;
    for (QAction* A : Menu) S += A->isEnabled() ? u'1' : u'0';
    S += u'/';
    for (QAction* A : Buttons) S += A->isEnabled() ? u'1' : u'0';
    return S;
  };
  for (std::string_view Prefix : {kBuilderPrefix, kEditorPrefix, kFileNamePrefix})
    AddTextEntry(*F.DList1, ProjectKey(Prefix, "P"));
  F.ComboBox1->AddItem("P");
  F.ComboBox1->SetItemIndex(0);
  F.UpdatePageControls();

  // An empty box: Paste and Select All only.
  F.Memo2->setFocus();
  F.UpdateEditCommands();
  QCOMPARE(State(), QStringLiteral("00011/0001"));

  // Selected text: Cut and Copy too; an edit that can be undone: Undo too.
  F.Memo2->setFocus();
  QTest::keyClicks(F.Memo2, "abc");
  F.Memo2->selectAll();
  F.UpdateEditCommands();
  QCOMPARE(State(), QStringLiteral("11111/1111"));

  // The file-name box is an edit box as well.
  F.FilenameEdit1->setFocus();
  F.FilenameEdit1->SetText("x.htm");
  F.FilenameEdit1->selectAll();
  F.UpdateEditCommands();
  QCOMPARE(State().mid(1, 2), QStringLiteral("11"));

  // The directory box and the lists are not, even with selected text.
  F.DirectoryEdit1->setFocus();
  F.DirectoryEdit1->SetText("/tmp");
  F.DirectoryEdit1->selectAll();
  F.UpdateEditCommands();
  QCOMPARE(State(), QStringLiteral("00000/0000"));
  F.ListBox1->setFocus();
  F.UpdateEditCommands();
  QCOMPARE(State(), QStringLiteral("00000/0000"));

  F.DirectoryEdit1->SetText("");
  F.ComboBox1->ClearItems();
  F.UpdatePageControls();
  F.DList1->Clear();
}

void MainWindowTest::addWordFormAnswers() {
  TAddWordForm& D = *AddWordForm;
  QCOMPARE(D.size(), QSize(313, 104));
  QCOMPARE(D.Label1->text(), QStringLiteral("Enter Name"));
  QCOMPARE(D.OKBtn->text(), QStringLiteral("OK"));
  QCOMPARE(D.CancelBtn->text(), QStringLiteral("Cancel"));
  QVERIFY(D.OKBtn->isDefault());

  // Enter presses OK.
  WhenModal([](QWidget* Modal) {
    auto* Edit = Modal->findChild<TEdit*>("Edit1");
    QVERIFY(Edit != nullptr);
    Edit->setFocus();
    QTest::keyClicks(Edit, "lives9");
    QTest::keyClick(Edit, Qt::Key_Return);
  });
  QCOMPARE(D.exec(), int(QDialog::Accepted));
  QCOMPARE(D.Edit1->Text(), std::string("lives9"));

  // Esc and the Cancel button answer Cancel.
  WhenModal([](QWidget* Modal) { QTest::keyClick(Modal, Qt::Key_Escape); });
  QCOMPARE(D.exec(), int(QDialog::Rejected));
  WhenModal([](QWidget* Modal) { Modal->findChild<QPushButton*>("CancelBtn")->click(); });
  QCOMPARE(D.exec(), int(QDialog::Rejected));
}

void MainWindowTest::aboutBoxContent() {
  TAboutBox& A = *AboutBox;
  QCOMPARE(A.windowTitle(), QStringLiteral("About"));
  QCOMPARE(A.size(), QSize(275, 232));
  QCOMPARE(A.ProductName->text(), QStringLiteral("Corvane"));
  QCOMPARE(A.Version->text(), QStringLiteral("Version 1.1"));
  QCOMPARE(A.Label1->text(), QStringLiteral("Velmora"));
  QCOMPARE(A.Grlink1->Caption(), std::string("https://velmora.example.com/"));
  QCOMPARE(A.Grlink1->URL, std::string("https://velmora.example.com/"));
  QVERIFY(!A.ProgramIcon->pixmap().isNull());
  WhenModal([](QWidget* Modal) { Modal->findChild<QPushButton*>("OKButton")->click(); });
  QCOMPARE(A.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(MainWindowTest)
#include "forms_main_window_test.moc"
