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
#include "main_form_commands.h"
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

// SpeedBar1: one section "Main" of the 13 buttons of the command table, each hint its
// caption followed by "|".
void TMainForm::CreateSpeedBar() {
  SpeedBar1 = Named(new TSpeedBar(this), "SpeedBar1");
  SpeedBar1->setWindowTitle(QStringLiteral("Main"));  // SpeedbarSection1
  // 24 x 23 buttons side by side, 3 pixels from the bar's edges (a bar 29 pixels high), the
  // groups 8 pixels apart.
  SpeedBar1->setStyleSheet(QStringLiteral(
      "QToolBar { border: none; padding: 3px; spacing: 0px; }"
      "QToolBar::separator { width: 8px; }"));
  addToolBar(Qt::TopToolBarArea, SpeedBar1);
  for (const TMainFormCommand& Command : MainFormCommands()) {
    const TToolBarCommand& Button = Command.Button;
    if (Button.Item == nullptr) continue;
    if (Button.GapBefore) SpeedBar1->AddGap();
    TSpeedItem* Item = SpeedBar1->AddItem(Button.Name, Button.Caption,
                                          std::string(Button.Caption) + "|",
                                          ToolbarPicture(Command.Picture));
    if (QWidget* Widget = SpeedBar1->widgetForAction(Item)) Widget->setFixedSize(24, 23);
    this->*Button.Item = Item;
  }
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

// MainMenu1: File, Edit, View, Variable, Page, Help, each with its lines of the command table.
void TMainForm::CreateMainMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  for (const TMainFormMenu& Menu : MainFormMenus()) {
    QMenu* Created = MainMenu1->addMenu(QString::fromUtf8(Menu.Caption));
    Created->setObjectName(QLatin1String(Menu.Name));
    this->*Menu.Menu = Created;
  }
  for (const TMainFormCommand& Command : MainFormCommands()) {
    QMenu* Menu = this->*Command.Menu;
    if (Command.Caption == nullptr) {
      this->*Command.Item = AddMenuSeparator(Menu, Command.Name);
      continue;
    }
    TMenuItem* Item = AddMenuItem(Menu, Command.Name, Command.Caption,
                                  ToolbarPicture(Command.Picture));
    if (Command.Shortcut != nullptr)
      Item->setShortcut(QKeySequence::fromString(QLatin1String(Command.Shortcut),
                                                 QKeySequence::PortableText));
    this->*Command.Item = Item;
  }
}
