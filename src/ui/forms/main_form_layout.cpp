// The main window's form description: its components with their names and settings, top to
// bottom. Events are bound elsewhere (BindEvents), in one place.
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "directory_edit.h"
#include "dlist.h"
#include "file_dialogs.h"
#include "filename_edit.h"
#include "fonts.h"
#include "grlink.h"
#include "list_controls.h"
#include "main_form.h"
#include "menu_item.h"
#include "page_control.h"
#include "qt_text.h"
#include "reader.h"
#include "rich_edit.h"
#include "speed_bar.h"
#include "toolbar_images.h"

namespace {

// A widget placed at (Left, Top) within its parent, Width pixels wide (its own height unless
// Height is given).
void Place(QWidget* Widget, int Left, int Top, int Width = -1, int Height = -1) {
  const QSize Hint = Widget->sizeHint();
  Widget->setGeometry(Left, Top, Width >= 0 ? Width : Hint.width(),
                      Height >= 0 ? Height : Hint.height());
}

template <class T>
T* Named(T* Object, const char* Name) {
  Object->setObjectName(QLatin1String(Name));
  return Object;
}

QLabel* CaptionLabel(QWidget* Parent, const char* Name, const char* Caption) {
  return Named(new QLabel(QString::fromUtf8(Caption), Parent), Name);
}

TRxRichEdit* TextBox(QWidget* Parent, const char* Name) {
  auto* Box = Named(new TRxRichEdit(Parent), Name);
  Box->setFont(FontOf("Courier New", 13));
  return Box;
}

// A tab sheet that one text box fills.
TTabSheet* FilledSheet(const char* Name, QWidget* Content) {
  auto* Sheet = Named(new TTabSheet, Name);
  auto* Layout = new QVBoxLayout(Sheet);
  Layout->setContentsMargins(0, 0, 0, 0);
  Content->setParent(Sheet);
  Layout->addWidget(Content);
  return Sheet;
}

}  // namespace

void TMainForm::CreateComponents() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Corvane"));
  setWindowIcon(ProgramIcon());
  setFont(FontOf("MS Sans Serif", 11));
  // Outer size 584 x 394 at (198, 114): the window frame takes 4 pixels on each side and the
  // title bar 19, so the window itself (menu bar included) is 576 x 367.
  move(198, 114);
  resize(576, 367);

  FComponents = std::make_unique<TComponent>(nullptr);
  Reader1 = new TReader(FComponents.get());
  Reader1->Name = "Reader1";
  DList1 = new TDList(FComponents.get());
  DList1->Name = "DList1";
  DList1->Separator = '~';
  SaveDialog1 = new TSaveDialog(FComponents.get());
  SaveDialog1->Name = "SaveDialog1";
  SaveDialog1->Title = "Save Project As";
  SaveDialog1->Filter = "Corvane Project (*.cvw)|*.cvw";
  SaveDialog1->Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  OpenDialog1 = new TOpenDialog(FComponents.get());
  OpenDialog1->Name = "OpenDialog1";
  OpenDialog1->Title = "Open Project";
  OpenDialog1->Filter = "Corvane Project (*.cvw)|*.cvw|All Files (*.*)|*.*";
  OpenDialog1->FilterIndex = 1;
  OpenDialog1->Options = ofHideReadOnly | ofEnableSizing;

  CreateSpeedBar();
  auto* Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("ClientArea"));
  auto* Layout = new QVBoxLayout(Client);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  setCentralWidget(Client);
  CreatePanel();
  Layout->addWidget(Panel1);
  CreatePages();
  Layout->addWidget(PageControl1, 1);
  CreateMainMenu();
}

// SpeedBar1: one section "Main" of 13 buttons, each hint its caption followed by "|".
void TMainForm::CreateSpeedBar() {
  SpeedBar1 = Named(new TSpeedBar(this), "SpeedBar1");
  SpeedBar1->setWindowTitle(QStringLiteral("Main"));  // SpeedbarSection1
  // 24 x 23 buttons side by side, 3 pixels from the bar's edges (a bar 29 pixels high), the
  // groups 8 pixels apart.
  SpeedBar1->setStyleSheet(QStringLiteral(
      "QToolBar { border: none; padding: 3px; spacing: 0px; }"
      "QToolBar::separator { width: 8px; }"));
  addToolBar(Qt::TopToolBarArea, SpeedBar1);
  auto Item = [this](const char* Name, const char* Caption, int Picture) {
    TSpeedItem* Result =
        SpeedBar1->AddItem(Name, Caption, std::string(Caption) + "|", ToolbarPicture(Picture));
    if (QWidget* Button = SpeedBar1->widgetForAction(Result)) Button->setFixedSize(24, 23);
    return Result;
  };
  SpeedItem1 = Item("SpeedItem1", "New Project", 0);
  SpeedItem2 = Item("SpeedItem2", "Open Project", 1);
  SpeedBar1->AddGap();
  SpeedItem3 = Item("SpeedItem3", "Save Project", 2);
  SpeedItem5 = Item("SpeedItem5", "Export Page", 50);
  SpeedBar1->AddGap();
  SpeedItem6 = Item("SpeedItem6", "Undo", 4);
  SpeedBar1->AddGap();
  SpeedItem7 = Item("SpeedItem7", "Cut", 6);
  SpeedItem8 = Item("SpeedItem8", "Copy", 7);
  SpeedItem9 = Item("SpeedItem9", "Paste", 8);
  SpeedBar1->AddGap();
  SpeedItem13 = Item("SpeedItem13", "Add Variable...", 51);
  SpeedItem14 = Item("SpeedItem14", "Remove Variable", 30);
  SpeedBar1->AddGap();
  SpeedItem10 = Item("SpeedItem10", "Add Page...", 47);
  SpeedItem11 = Item("SpeedItem11", "Remove Page", 48);
  SpeedBar1->AddGap();
  SpeedItem12 = Item("SpeedItem12", "Build Page", 49);
}

// Panel1: the page list, the page's file name under the "File" link, the general directory.
void TMainForm::CreatePanel() {
  Panel1 = Named(new QFrame, "Panel1");
  Panel1->setFixedHeight(43);

  Label1 = CaptionLabel(Panel1, "Label1", "Page");
  Place(Label1, 8, 3);
  ComboBox1 = Named(new TComboBox(Panel1), "ComboBox1");
  Place(ComboBox1, 8, 17, 145, 21);

  Grlink1 = Named(new TGrlink(Panel1), "Grlink1");
  Grlink1->SetCaption("File");
  Place(Grlink1, 160, 3);
  FilenameEdit1 = Named(new TFilenameEdit(Panel1), "FilenameEdit1");
  FilenameEdit1->DialogOptions |= ofExtensionDifferent;
  Place(FilenameEdit1, 160, 17, 153, 21);

  Label2 = CaptionLabel(Panel1, "Label2", "General Directory");
  Place(Label2, 320, 2);
  DirectoryEdit1 = Named(new TDirectoryEdit(Panel1), "DirectoryEdit1");
  Place(DirectoryEdit1, 320, 16, 177, 21);
}

// PageControl1: Builder (shown at start), Editor, Variables; tabs at the bottom.
void TMainForm::CreatePages() {
  PageControl1 = Named(new TPageControl, "PageControl1");
  PageControl1->setFont(FontOf("MS Sans Serif", 11));

  Memo2 = TextBox(nullptr, "Memo2");
  TabSheet2 = FilledSheet("TabSheet2", Memo2);
  PageControl1->AddSheet(TabSheet2, "Builder");

  Memo3 = TextBox(nullptr, "Memo3");
  TabSheet3 = FilledSheet("TabSheet3", Memo3);
  PageControl1->AddSheet(TabSheet3, "Editor");

  ListBox1 = Named(new TListBox, "ListBox1");
  Memo1 = TextBox(nullptr, "Memo1");
  Splitter1 = Named(new QSplitter(Qt::Horizontal), "Splitter1");
  Splitter1->setHandleWidth(4);
  Splitter1->setChildrenCollapsible(false);
  Splitter1->addWidget(ListBox1);
  Splitter1->addWidget(Memo1);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({153, 419});
  TabSheet1 = FilledSheet("TabSheet1", Splitter1);
  PageControl1->AddSheet(TabSheet1, "Variables");

  PageControl1->SetActivePage(TabSheet2);
}

// MainMenu1: File, Edit, View, Variable, Page, Help.
void TMainForm::CreateMainMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  auto Menu = [this](const char* Name, const char* Caption) {
    QMenu* Result = MainMenu1->addMenu(QString::fromUtf8(Caption));
    Result->setObjectName(QLatin1String(Name));
    return Result;
  };
  auto Picture = [](int Index) { return ToolbarPicture(Index); };

  File1 = Menu("File1", "File");
  New1 = AddMenuItem(File1, "New1", "New Project", Picture(0));
  Open1 = AddMenuItem(File1, "Open1", "Open Project", Picture(1));
  Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  N4 = AddMenuSeparator(File1, "N4");
  Save1 = AddMenuItem(File1, "Save1", "Save Project", Picture(2));
  Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs1 = AddMenuItem(File1, "SaveAs1", "Save Project As...");
  N6 = AddMenuSeparator(File1, "N6");
  SavePage1 = AddMenuItem(File1, "SavePage1", "Export Page", Picture(50));
  ExportAll1 = AddMenuItem(File1, "ExportAll1", "Export All");
  BuildandExportAll1 = AddMenuItem(File1, "BuildandExportAll1", "Build and Export All");
  N1 = AddMenuSeparator(File1, "N1");
  Exit1 = AddMenuItem(File1, "Exit1", "Exit");

  Edit1 = Menu("Edit1", "Edit");
  Undo1 = AddMenuItem(Edit1, "Undo1", "Undo", Picture(4));
  N3 = AddMenuSeparator(Edit1, "N3");
  Cut1 = AddMenuItem(Edit1, "Cut1", "Cut", Picture(6));
  Copy1 = AddMenuItem(Edit1, "Copy1", "Copy", Picture(7));
  Paste1 = AddMenuItem(Edit1, "Paste1", "Paste", Picture(8));
  N5 = AddMenuSeparator(Edit1, "N5");
  SelectAll1 = AddMenuItem(Edit1, "SelectAll1", "Select All");

  View1 = Menu("View1", "View");
  Variables1 = AddMenuItem(View1, "Variables1", "Variables");
  Builder1 = AddMenuItem(View1, "Builder1", "Builder");
  Editor1 = AddMenuItem(View1, "Editor1", "Editor");

  Help1 = Menu("Help1", "Variable");
  AddVar1 = AddMenuItem(Help1, "AddVar1", "Add", Picture(51));
  RemoveVar1 = AddMenuItem(Help1, "RemoveVar1", "Remove", Picture(30));

  Page1 = Menu("Page1", "Page");
  Add1 = AddMenuItem(Page1, "Add1", "Add", Picture(47));
  Remove1 = AddMenuItem(Page1, "Remove1", "Remove", Picture(48));
  N2 = AddMenuSeparator(Page1, "N2");
  Build1 = AddMenuItem(Page1, "Build1", "Build", Picture(49));
  BuildAll1 = AddMenuItem(Page1, "BuildAll1", "Build All");

  Help2 = Menu("Help2", "Help");
  About2 = AddMenuItem(Help2, "About2", "About...");
}
