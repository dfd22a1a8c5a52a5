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
void Place(QWidget* widget, int left, int top, int width = -1, int height = -1) {
  const QSize hint = widget->sizeHint();
  widget->setGeometry(left, top, width >= 0 ? width : hint.width(),
                      height >= 0 ? height : hint.height());
}

template <class T>
T* Named(T* object, const char* name) {
  object->setObjectName(QLatin1String(name));
  return object;
}

QLabel* CaptionLabel(QWidget* Parent, const char* name, const char* caption) {
  return Named(new QLabel(QString::fromUtf8(caption), Parent), name);
}

TRxRichEdit* TextBox(QWidget* Parent, const char* name) {
  auto* box = Named(new TRxRichEdit(Parent), name);
  box->setFont(FontOf("Courier New", 13));
  return box;
}

// A tab sheet that one text box fills.
TTabSheet* FilledSheet(const char* name, QWidget* content) {
  auto* sheet = Named(new TTabSheet, name);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  content->setParent(sheet);
  layout->addWidget(content);
  return sheet;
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

  components_ = std::make_unique<TComponent>(nullptr);
  Reader1 = new TReader(components_.get());
  Reader1->Name = "Reader1";
  DList1 = new TDList(components_.get());
  DList1->Name = "DList1";
  DList1->Separator = '~';
  SaveDialog1 = new TSaveDialog(components_.get());
  SaveDialog1->Name = "SaveDialog1";
  SaveDialog1->Title = "Save Project As";
  SaveDialog1->Filter = "Corvane Project (*.cvw)|*.cvw";
  SaveDialog1->Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  OpenDialog1 = new TOpenDialog(components_.get());
  OpenDialog1->Name = "OpenDialog1";
  OpenDialog1->Title = "Open Project";
  OpenDialog1->Filter = "Corvane Project (*.cvw)|*.cvw|All Files (*.*)|*.*";
  OpenDialog1->FilterIndex = 1;
  OpenDialog1->Options = ofHideReadOnly | ofEnableSizing;

  CreateSpeedBar();
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);
  CreatePanel();
  layout->addWidget(Panel1);
  CreatePages();
  layout->addWidget(PageControl1, 1);
  CreateMainMenu();
}

// SpeedBar1: one section "Main" of the 13 buttons of the command table, each hint its
// caption followed by "|".
void TMainForm::CreateSpeedBar() {
  SpeedBar1 = Named(new TSpeedBar(this), "SpeedBar1");
  SpeedBar1->setWindowTitle(QStringLiteral("Main"));  // SpeedbarSection1
  // 24 x 23 buttons side by side, 3 pixels from the bar's edges (a bar 29 pixels high), the
  // groups 8 pixels apart.
  SpeedBar1->setStyleSheet(
      QStringLiteral("QToolBar { border: none; padding: 3px; spacing: 0px; }"
                     "QToolBar::separator { width: 8px; }"));
  addToolBar(Qt::TopToolBarArea, SpeedBar1);
  for (const TMainFormCommand& command : MainFormCommands()) {
    const TToolBarCommand& button = command.button;
    if (button.item == nullptr) continue;
    if (button.gap_before) SpeedBar1->AddGap();
    TSpeedItem* item =
        SpeedBar1->AddItem(button.Name, button.Caption, std::string(button.Caption) + "|",
                           ToolbarPicture(command.picture));
    if (QWidget* widget = SpeedBar1->widgetForAction(item)) widget->setFixedSize(24, 23);
    this->*button.item = item;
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
  for (const TMainFormMenu& menu : MainFormMenus()) {
    QMenu* created = MainMenu1->addMenu(QString::fromUtf8(menu.Caption));
    created->setObjectName(QLatin1String(menu.Name));
    this->*menu.menu = created;
  }
  for (const TMainFormCommand& command : MainFormCommands()) {
    QMenu* menu = this->*command.menu;
    if (command.Caption == nullptr) {
      this->*command.item = AddMenuSeparator(menu, command.Name);
      continue;
    }
    TMenuItem* item =
        AddMenuItem(menu, command.Name, command.Caption, ToolbarPicture(command.picture));
    if (command.shortcut != nullptr)
      item->setShortcut(
          QKeySequence::fromString(QLatin1String(command.shortcut), QKeySequence::PortableText));
    this->*command.item = item;
  }
}
