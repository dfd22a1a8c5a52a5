// The main window: construction, event binding, FormCreate, FormResize, the caption and the
// three enabling procedures.
#include "main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <functional>

#include "application.h"
#include "directory_edit.h"
#include "dlist.h"
#include "edit_operations.h"
#include "file_dialogs.h"
#include "filename_edit.h"
#include "handler_guard.h"
#include "list_controls.h"
#include "main_form_commands.h"
#include "menu_item.h"
#include "page_control.h"
#include "project_keys.h"
#include "project_reader.h"
#include "qt_text.h"
#include "reader.h"
#include "rich_edit.h"
#include "speed_bar.h"
#include "text_cell.h"

std::string ProjectFileName;
bool Modified = false;
std::vector<std::string>* ExportList = nullptr;

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() {
  CreateComponents();
  BindEvents();
  Panel1->installEventFilter(this);
  FormCreate(this);
}

TMainForm::~TMainForm() {
  UnbindControlEvents();
  FComponents.reset();
  Reader1 = nullptr;
  DList1 = nullptr;
  SaveDialog1 = nullptr;
  OpenDialog1 = nullptr;
}

// --- Events ----------------------------------------------------------------------------------

namespace {

// Binds Event to Handler of Form and remembers how to unbind it.
template <class TEvent, class THandler>
void BindTo(std::vector<std::function<void()>>& Unbinders, TEvent& Event, TMainForm* Form,
            THandler Handler) {
  Event = std::bind_front(Handler, Form);
  Unbinders.push_back([&Event] { Event = nullptr; });
}

}  // namespace

// In the order of the event tables: the form (OnCreate, OnResize, OnShow and OnCloseQuery are
// the Qt event overrides), the panel, the page control and the text boxes, the store, the main
// menu, the tool bar.
void TMainForm::BindEvents() {
  std::vector<std::function<void()>>& U = FUnbinders;
  BindTo(U, ComboBox1->OnClick, this, &TMainForm::ComboBox1Click);
  BindTo(U, FilenameEdit1->OnBeforeDialog, this, &TMainForm::FilenameEdit1BeforeDialog);
  BindTo(U, FilenameEdit1->OnAfterDialog, this, &TMainForm::FilenameEdit1AfterDialog);
  BindTo(U, FilenameEdit1->OnChange, this, &TMainForm::FilenameEdit1Change);
  BindTo(U, FilenameEdit1->OnEnter, this, &TMainForm::FilenameEdit1Enter);
  BindTo(U, FilenameEdit1->OnExit, this, &TMainForm::FilenameEdit1Exit);
  BindTo(U, FilenameEdit1->OnKeyUp, this, &TMainForm::FilenameEdit1KeyUp);
  BindTo(U, FilenameEdit1->OnMouseUp, this, &TMainForm::FilenameEdit1MouseUp);
  BindTo(U, FilenameEdit1->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(U, DirectoryEdit1->OnChange, this, &TMainForm::DirectoryEdit1Change);
  BindTo(U, DirectoryEdit1->OnEnter, this, &TMainForm::DirectoryEdit1Enter);
  BindTo(U, DirectoryEdit1->OnExit, this, &TMainForm::DirectoryEdit1Exit);
  BindTo(U, DirectoryEdit1->OnKeyUp, this, &TMainForm::DirectoryEdit1KeyUp);
  BindTo(U, DirectoryEdit1->OnMouseUp, this, &TMainForm::DirectoryEdit1MouseUp);
  BindTo(U, PageControl1->OnChange, this, &TMainForm::PageControl1Change);
  BindTo(U, ListBox1->OnClick, this, &TMainForm::ListBox1Click);
  BindTo(U, Memo1->OnChange, this, &TMainForm::Memo1Change);
  BindTo(U, Memo1->OnEnter, this, &TMainForm::Memo1Enter);
  BindTo(U, Memo1->OnExit, this, &TMainForm::Memo1Exit);
  BindTo(U, Memo1->OnKeyUp, this, &TMainForm::Memo1KeyUp);
  BindTo(U, Memo1->OnMouseUp, this, &TMainForm::Memo1MouseUp);
  BindTo(U, Memo1->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(U, Memo2->OnChange, this, &TMainForm::Memo2Change);
  BindTo(U, Memo2->OnEnter, this, &TMainForm::Memo2Enter);
  BindTo(U, Memo2->OnExit, this, &TMainForm::Memo2Exit);
  BindTo(U, Memo2->OnKeyUp, this, &TMainForm::Memo2KeyUp);
  BindTo(U, Memo2->OnMouseUp, this, &TMainForm::Memo2MouseUp);
  BindTo(U, Memo2->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(U, Memo3->OnChange, this, &TMainForm::Memo3Change);
  BindTo(U, Memo3->OnEnter, this, &TMainForm::Memo3Enter);
  BindTo(U, Memo3->OnExit, this, &TMainForm::Memo3Exit);
  BindTo(U, Memo3->OnKeyUp, this, &TMainForm::Memo3KeyUp);
  BindTo(U, Memo3->OnMouseUp, this, &TMainForm::Memo3MouseUp);
  BindTo(U, Memo3->OnSelectionChange, this, &TMainForm::EditSelectionChange);

  // The store's events stay bound until the store is gone: its destruction disposes the cells.
  DList1->OnDisposeStructure = std::bind_front(&TMainForm::DList1DisposeStructure, this);
  DList1->OnSaveStructure = std::bind_front(&TMainForm::DList1SaveStructure, this);
  DList1->OnLoadStructure = std::bind_front(&TMainForm::DList1LoadStructure, this);
  DList1->OnFilter = std::bind_front(&TMainForm::DList1Filter, this);

  for (const TMainFormCommand& Command : MainFormCommands())
    if (Command.OnClick != nullptr)
      BindTo(U, (this->*Command.Item)->OnClick, this, Command.OnClick);
  for (const TMainFormCommand& Command : MainFormCommands())
    if (const TToolBarCommand& Button = Command.Button; Button.Item != nullptr)
      BindTo(U, (this->*Button.Item)->OnClick, this, Button.OnClick);
}

void TMainForm::UnbindControlEvents() {
  for (auto& Unbind : FUnbinders) Unbind();
  FUnbinders.clear();
}

// The form's own events are Qt's event overrides; each runs its handler through RunHandler.

// FormShow runs once the window is on the screen (Qt sends the show event before), so a box
// that the command line's project brings up stands over the drawn window.
void TMainForm::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (FShown) return;
  FShown = true;
  QMetaObject::invokeMethod(
      this, [this] { RunHandler([this] { FormShow(this); }); }, Qt::QueuedConnection);
}

void TMainForm::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  RunHandler([this] { FormResize(this); });
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Panel1 && Event->type() == QEvent::Resize)
    RunHandler([this] { FormResize(this); });
  return QMainWindow::eventFilter(Watched, Event);
}

// Should the query fail, the window stays open.
void TMainForm::closeEvent(QCloseEvent* Event) {
  bool CanClose = true;
  const bool Answered = RunHandler([&] { FormCloseQuery(this, CanClose); });
  Event->setAccepted(Answered && CanClose);
}

QMenu* TMainForm::createPopupMenu() { return nullptr; }

// --- Creation and size -------------------------------------------------------------------------

void TMainForm::FormCreate(TObject* /*Sender*/) {
  ConfigureProjectReader(*Reader1);
  VarChanged = false;
  BuilderChanged = false;
  EditorChanged = false;
  FileNameChanged = false;
  DirectoryChanged = false;
  UpdateVariableControls();
  UpdatePageControls();
  ProjectFileName.clear();
  UpdateEditCommands();
  UpdateCaption();
}

void TMainForm::FormResize(TObject* /*Sender*/) {
  const int W = Panel1->width() - ComboBox1->width() - FilenameEdit1->width() -
                4 * ComboBox1->x();
  DirectoryEdit1->resize(W > 100 ? W : 100, DirectoryEdit1->height());
}

void TMainForm::UpdateCaption() {
  setWindowTitle(ToQString(ProjectCaption(ProjectFileName)));
  if (Application != nullptr) Application->Title = FromQString(windowTitle());
}

// --- Enabling ----------------------------------------------------------------------------------

namespace {

// Enables Box or disables and empties it (disabled first, so the emptying records no edit).
template <class TBox>
void EnableBox(TBox& Box, bool Enabled) {
  Box.SetEnabled(Enabled);
  if (!Enabled) Box.SetText("");
}

// Whether Prefix + Name holds a text cell. An entry without one (only a file written elsewhere
// holds such) has nothing to show, and a box that showed it would drop what the user types.
bool HasCell(const TDList& Store, std::string_view Prefix, const std::string& Name) {
  return FindTextCell(Store, ProjectKey(Prefix, Name)) != nullptr;
}

}  // namespace

void TMainForm::EnableCommands(std::initializer_list<TMenuItem*> Items, bool Enabled) {
  for (TMenuItem* Item : Items) Item->SetEnabled(Enabled);
  for (const TMainFormCommand& Command : MainFormCommands()) {
    if (Command.Button.Item == nullptr) continue;
    if (std::find(Items.begin(), Items.end(), this->*Command.Item) != Items.end())
      (this->*Command.Button.Item)->SetEnabled(Enabled);
  }
}

void TMainForm::UpdateVariableControls() {
  const bool Selected = ListBox1->ItemIndex() >= 0;
  EnableCommands({RemoveVar1}, Selected);
  EnableBox(*Memo1, Selected && HasCell(*DList1, kVarPrefix,
                                        ListBox1->ItemText(ListBox1->ItemIndex())));
}

void TMainForm::UpdatePageControls() {
  const bool Selected = ComboBox1->ItemIndex() >= 0;
  EnableCommands({Remove1, SavePage1, Build1, BuildAll1, ExportAll1, BuildandExportAll1},
                 Selected);
  const std::string Page = Selected ? ComboBox1->ItemText(ComboBox1->ItemIndex()) : "";
  EnableBox(*Memo2, Selected && HasCell(*DList1, kBuilderPrefix, Page));
  EnableBox(*Memo3, Selected && HasCell(*DList1, kEditorPrefix, Page));
  EnableBox(*FilenameEdit1, Selected && HasCell(*DList1, kFileNamePrefix, Page));
}

TEditOperations* TMainForm::ActiveEditBox() const {
  QWidget* Active = focusWidget();
  if (Active == Memo1 || Active == Memo2 || Active == Memo3)
    return static_cast<TRxRichEdit*>(Active);
  if (Active == FilenameEdit1) return FilenameEdit1;
  return nullptr;
}

// Each command takes its state before the next is set.
void TMainForm::UpdateEditCommands() {
  TEditOperations* Box = ActiveEditBox();
  if (Box == nullptr) {
    EnableCommands({Undo1, Cut1, Copy1, Paste1, SelectAll1}, false);
    return;
  }
  const bool Selection = Box->SelLength() > 0;
  EnableCommands({Undo1}, Box->CanUndo());
  EnableCommands({Cut1}, Selection);
  EnableCommands({Copy1}, Selection);
  EnableCommands({Paste1}, true);
  EnableCommands({SelectAll1}, true);
}
