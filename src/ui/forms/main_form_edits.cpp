// Edit tracking and commit: the pending-change flags, the boxes' events and CheckChange.
//
// A change of an enabled box's text, by the user or by the program, marks the project modified
// and flags the box; CheckChange writes every flagged box into its entry at the commit points.
// A change of the file-name or directory box also points the "File" link at the page's output
// path; one of the file-name box commits at once.
#include <string_view>

#include "directory_edit.h"
#include "dlist.h"
#include "filename_edit.h"
#include "grlink.h"
#include "list_controls.h"
#include "main_form.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text_cell.h"

namespace {

// The change steps of an enabled box: the project is modified, the box's flag set, the edit
// commands refreshed. A disabled box records nothing.
void MarkChange(TMainForm& form, bool box_enabled, bool& flag) {
  if (!box_enabled) return;
  Modified = true;
  flag = true;
  form.UpdateEditCommands();
}

// Commits a flagged box of a list's selected entry: clears Flag and writes Text into the cell
// of Prefix + the entry's name when that entry exists with a cell. A flag whose list has no
// selection stays set.
template <class TList>
void CommitSelected(TDList& store, bool& flag, const TList& list, std::string_view Prefix,
                    std::string_view text) {
  if (!flag || list.ItemIndex() < 0) return;
  flag = false;
  TextCell* cell = FindTextCell(store, ProjectKey(Prefix, list.ItemText(list.ItemIndex())));
  if (cell != nullptr) cell->assign(text);
}

// Commits the directory box into "DE1", creating the entry when it is missing. An entry there
// without a text cell (only a file written elsewhere holds one) is left alone.
void CommitDirectory(TDList& store, bool& flag, std::string_view text) {
  if (!flag) return;
  flag = false;
  int32_t structure = 0;
  void* properties = nullptr;
  if (!store.Find(kDirectoryKey, structure, properties)) {
    AddTextEntry(store, kDirectoryKey, CellText(text));
    return;
  }
  TextCell* cell = TextCellOf(structure, properties);
  if (cell != nullptr) cell->assign(text);
}

}  // namespace

void TMainForm::CheckChange() {
  CommitSelected(*DList1, VarChanged, *ListBox1, kVarPrefix, Memo1->Text());
  CommitSelected(*DList1, BuilderChanged, *ComboBox1, kBuilderPrefix, Memo2->Text());
  CommitSelected(*DList1, EditorChanged, *ComboBox1, kEditorPrefix, Memo3->Text());
  CommitSelected(*DList1, FileNameChanged, *ComboBox1, kFileNamePrefix, FilenameEdit1->Text());
  CommitDirectory(*DList1, DirectoryChanged, DirectoryEdit1->Text());
  UpdateEditCommands();
}

// --- Memo1: the variable's text -----------------------------------------------------------------

void TMainForm::Memo1Change(TObject* /*Sender*/) {
  MarkChange(*this, Memo1->Enabled(), VarChanged);
}
void TMainForm::Memo1Enter(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::Memo1Exit(TObject* /*Sender*/) { CheckChange(); }
void TMainForm::Memo1KeyUp(TObject* /*Sender*/, int& /*Key*/, TShiftState /*Shift*/) {
  UpdateEditCommands();
}
void TMainForm::Memo1MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int /*X*/, int /*Y*/) {
  UpdateEditCommands();
}

// --- Memo2: the page's Builder text -------------------------------------------------------------

void TMainForm::Memo2Change(TObject* /*Sender*/) {
  MarkChange(*this, Memo2->Enabled(), BuilderChanged);
}
void TMainForm::Memo2Enter(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::Memo2Exit(TObject* /*Sender*/) { CheckChange(); }
void TMainForm::Memo2KeyUp(TObject* /*Sender*/, int& /*Key*/, TShiftState /*Shift*/) {
  UpdateEditCommands();
}
void TMainForm::Memo2MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int /*X*/, int /*Y*/) {
  UpdateEditCommands();
}

// --- Memo3: the page's Editor text --------------------------------------------------------------

void TMainForm::Memo3Change(TObject* /*Sender*/) {
  MarkChange(*this, Memo3->Enabled(), EditorChanged);
}
void TMainForm::Memo3Enter(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::Memo3Exit(TObject* /*Sender*/) { CheckChange(); }
void TMainForm::Memo3KeyUp(TObject* /*Sender*/, int& /*Key*/, TShiftState /*Shift*/) {
  UpdateEditCommands();
}
void TMainForm::Memo3MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int /*X*/, int /*Y*/) {
  UpdateEditCommands();
}

// --- FilenameEdit1: the page's export file name ----------------------------------------------

// Also while the box is disabled, the link follows the box and the pending edits are committed.
void TMainForm::FilenameEdit1Change(TObject* /*Sender*/) {
  Grlink1->URL = MakeFilePath(FilenameEdit1->Text(), DirectoryEdit1->Text());
  MarkChange(*this, FilenameEdit1->Enabled(), FileNameChanged);
  CheckChange();
}
void TMainForm::FilenameEdit1Enter(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::FilenameEdit1Exit(TObject* /*Sender*/) { CheckChange(); }
void TMainForm::FilenameEdit1KeyUp(TObject* /*Sender*/, int& /*Key*/, TShiftState /*Shift*/) {
  UpdateEditCommands();
}
void TMainForm::FilenameEdit1MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/,
                                     TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  UpdateEditCommands();
}

// --- DirectoryEdit1: the general directory; committed only at the commit points -------------

void TMainForm::DirectoryEdit1Change(TObject* /*Sender*/) {
  Grlink1->URL = MakeFilePath(FilenameEdit1->Text(), DirectoryEdit1->Text());
  MarkChange(*this, DirectoryEdit1->Enabled(), DirectoryChanged);
}
void TMainForm::DirectoryEdit1Enter(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::DirectoryEdit1Exit(TObject* /*Sender*/) { UpdateEditCommands(); }
void TMainForm::DirectoryEdit1KeyUp(TObject* /*Sender*/, int& /*Key*/, TShiftState /*Shift*/) {
  UpdateEditCommands();
}
void TMainForm::DirectoryEdit1MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/,
                                      TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  UpdateEditCommands();
}

// --- The four edit boxes' selections -----------------------------------------------------------

void TMainForm::EditSelectionChange(TObject* /*Sender*/) { UpdateEditCommands(); }

// --- PageControl1: the user switched the view tab ----------------------------------------------

void TMainForm::PageControl1Change(TObject* /*Sender*/) { CheckChange(); }
