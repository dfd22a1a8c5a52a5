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
  components_.reset();
  Reader1 = nullptr;
  DList1 = nullptr;
  SaveDialog1 = nullptr;
  OpenDialog1 = nullptr;
}

// --- Events ----------------------------------------------------------------------------------

namespace {

// Binds Event to Handler of Form and remembers how to unbind it.
template <class TEvent, class THandler>
void BindTo(std::vector<std::function<void()>>& unbinders, TEvent& event, TMainForm* form,
            THandler handler) {
  event = std::bind_front(handler, form);
  unbinders.push_back([&event] { event = nullptr; });
}

}  // namespace

// In the order of the event tables: the form (OnCreate, OnResize, OnShow and OnCloseQuery are
// the Qt event overrides), the panel, the page control and the text boxes, the store, the main
// menu, the tool bar.
void TMainForm::BindEvents() {
  std::vector<std::function<void()>>& u = unbinders_;
  BindTo(u, ComboBox1->OnClick, this, &TMainForm::ComboBox1Click);
  BindTo(u, FilenameEdit1->OnBeforeDialog, this, &TMainForm::FilenameEdit1BeforeDialog);
  BindTo(u, FilenameEdit1->OnAfterDialog, this, &TMainForm::FilenameEdit1AfterDialog);
  BindTo(u, FilenameEdit1->OnChange, this, &TMainForm::FilenameEdit1Change);
  BindTo(u, FilenameEdit1->OnEnter, this, &TMainForm::FilenameEdit1Enter);
  BindTo(u, FilenameEdit1->OnExit, this, &TMainForm::FilenameEdit1Exit);
  BindTo(u, FilenameEdit1->OnKeyUp, this, &TMainForm::FilenameEdit1KeyUp);
  BindTo(u, FilenameEdit1->OnMouseUp, this, &TMainForm::FilenameEdit1MouseUp);
  BindTo(u, FilenameEdit1->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(u, DirectoryEdit1->OnChange, this, &TMainForm::DirectoryEdit1Change);
  BindTo(u, DirectoryEdit1->OnEnter, this, &TMainForm::DirectoryEdit1Enter);
  BindTo(u, DirectoryEdit1->OnExit, this, &TMainForm::DirectoryEdit1Exit);
  BindTo(u, DirectoryEdit1->OnKeyUp, this, &TMainForm::DirectoryEdit1KeyUp);
  BindTo(u, DirectoryEdit1->OnMouseUp, this, &TMainForm::DirectoryEdit1MouseUp);
  BindTo(u, PageControl1->OnChange, this, &TMainForm::PageControl1Change);
  BindTo(u, ListBox1->OnClick, this, &TMainForm::ListBox1Click);
  BindTo(u, Memo1->OnChange, this, &TMainForm::Memo1Change);
  BindTo(u, Memo1->OnEnter, this, &TMainForm::Memo1Enter);
  BindTo(u, Memo1->OnExit, this, &TMainForm::Memo1Exit);
  BindTo(u, Memo1->OnKeyUp, this, &TMainForm::Memo1KeyUp);
  BindTo(u, Memo1->OnMouseUp, this, &TMainForm::Memo1MouseUp);
  BindTo(u, Memo1->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(u, Memo2->OnChange, this, &TMainForm::Memo2Change);
  BindTo(u, Memo2->OnEnter, this, &TMainForm::Memo2Enter);
  BindTo(u, Memo2->OnExit, this, &TMainForm::Memo2Exit);
  BindTo(u, Memo2->OnKeyUp, this, &TMainForm::Memo2KeyUp);
  BindTo(u, Memo2->OnMouseUp, this, &TMainForm::Memo2MouseUp);
  BindTo(u, Memo2->OnSelectionChange, this, &TMainForm::EditSelectionChange);
  BindTo(u, Memo3->OnChange, this, &TMainForm::Memo3Change);
  BindTo(u, Memo3->OnEnter, this, &TMainForm::Memo3Enter);
  BindTo(u, Memo3->OnExit, this, &TMainForm::Memo3Exit);
  BindTo(u, Memo3->OnKeyUp, this, &TMainForm::Memo3KeyUp);
  BindTo(u, Memo3->OnMouseUp, this, &TMainForm::Memo3MouseUp);
  BindTo(u, Memo3->OnSelectionChange, this, &TMainForm::EditSelectionChange);

  // The store's events stay bound until the store is gone: its destruction disposes the cells.
  DList1->OnDisposeStructure = std::bind_front(&TMainForm::DList1DisposeStructure, this);
  DList1->OnSaveStructure = std::bind_front(&TMainForm::DList1SaveStructure, this);
  DList1->OnLoadStructure = std::bind_front(&TMainForm::DList1LoadStructure, this);
  DList1->OnFilter = std::bind_front(&TMainForm::DList1Filter, this);

  for (const TMainFormCommand& command : MainFormCommands())
    if (command.OnClick != nullptr)
      BindTo(u, (this->*command.item)->OnClick, this, command.OnClick);
  for (const TMainFormCommand& command : MainFormCommands())
    if (const TToolBarCommand& button = command.button; button.item != nullptr)
      BindTo(u, (this->*button.item)->OnClick, this, button.OnClick);
}

void TMainForm::UnbindControlEvents() {
  for (auto& unbind : unbinders_) unbind();
  unbinders_.clear();
}

// The form's own events are Qt's event overrides; each runs its handler through RunHandler.

// FormShow runs once the window is on the screen (Qt sends the show event before), so a box
// that the command line's project brings up stands over the drawn window.
void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RunHandler([this] { FormShow(this); }); }, Qt::QueuedConnection);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RunHandler([this] { FormResize(this); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::Resize)
    RunHandler([this] { FormResize(this); });
  return QMainWindow::eventFilter(watched, event);
}

// Should the query fail, the window stays open.
void TMainForm::closeEvent(QCloseEvent* event) {
  bool can_close = true;
  const bool answered = RunHandler([&] { FormCloseQuery(this, can_close); });
  event->setAccepted(answered && can_close);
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
  const int w = Panel1->width() - ComboBox1->width() - FilenameEdit1->width() - 4 * ComboBox1->x();
  DirectoryEdit1->resize(w > 100 ? w : 100, DirectoryEdit1->height());
}

void TMainForm::UpdateCaption() {
  setWindowTitle(ToQString(ProjectCaption(ProjectFileName)));
  if (Application != nullptr) Application->Title = FromQString(windowTitle());
}

// --- Enabling ----------------------------------------------------------------------------------

namespace {

// Enables Box or disables and empties it (disabled first, so the emptying records no edit).
template <class TBox>
void EnableBox(TBox& box, bool Enabled) {
  box.SetEnabled(Enabled);
  if (!Enabled) box.SetText("");
}

// Whether Prefix + Name holds a text cell. An entry without one (only a file written elsewhere
// holds such) has nothing to show, and a box that showed it would drop what the user types.
bool HasCell(const TDList& store, std::string_view Prefix, const std::string& name) {
  return FindTextCell(store, ProjectKey(Prefix, name)) != nullptr;
}

}  // namespace

void TMainForm::EnableCommands(std::initializer_list<TMenuItem*> items, bool Enabled) {
  for (TMenuItem* item : items) item->SetEnabled(Enabled);
  for (const TMainFormCommand& command : MainFormCommands()) {
    if (command.button.item == nullptr) continue;
    if (std::find(items.begin(), items.end(), this->*command.item) != items.end())
      (this->*command.button.item)->SetEnabled(Enabled);
  }
}

void TMainForm::UpdateVariableControls() {
  const bool selected = ListBox1->ItemIndex() >= 0;
  EnableCommands({RemoveVar1}, selected);
  EnableBox(*Memo1,
            selected && HasCell(*DList1, kVarPrefix, ListBox1->ItemText(ListBox1->ItemIndex())));
}

void TMainForm::UpdatePageControls() {
  const bool selected = ComboBox1->ItemIndex() >= 0;
  EnableCommands({Remove1, SavePage1, Build1, BuildAll1, ExportAll1, BuildandExportAll1}, selected);
  const std::string page = selected ? ComboBox1->ItemText(ComboBox1->ItemIndex()) : "";
  EnableBox(*Memo2, selected && HasCell(*DList1, kBuilderPrefix, page));
  EnableBox(*Memo3, selected && HasCell(*DList1, kEditorPrefix, page));
  EnableBox(*FilenameEdit1, selected && HasCell(*DList1, kFileNamePrefix, page));
}

TEditOperations* TMainForm::ActiveEditBox() const {
  QWidget* active = focusWidget();
  if (active == Memo1 || active == Memo2 || active == Memo3)
    return static_cast<TRxRichEdit*>(active);
  if (active == FilenameEdit1) return FilenameEdit1;
  return nullptr;
}

// Each command takes its state before the next is set.
void TMainForm::UpdateEditCommands() {
  TEditOperations* box = ActiveEditBox();
  if (box == nullptr) {
    EnableCommands({Undo1, Cut1, Copy1, Paste1, SelectAll1}, false);
    return;
  }
  const bool selection = box->SelLength() > 0;
  EnableCommands({Undo1}, box->CanUndo());
  EnableCommands({Cut1}, selection);
  EnableCommands({Copy1}, selection);
  EnableCommands({Paste1}, true);
  EnableCommands({SelectAll1}, true);
}
