// Variables and pages: add, remove and select.
//
// A name is checked as typed (name_check.h) and stored upper-cased; the lists show the stored
// names in key order. Adding and removing mark the project modified; selecting an entry loads
// its boxes and leaves the modified mark as it was.
#include <string>
#include <string_view>

#include "dlist.h"
#include "edit.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "message_dlg.h"
#include "modal_dialog.h"
#include "name_check.h"
#include "page_control.h"
#include "project_items.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text.h"
#include "text_cell.h"

namespace {

// Sets Box's text to the text under Key; a key without an entry (or without a text cell)
// leaves the box as it is.
template <class TBox>
void LoadBox(const TDList& Store, std::string_view Key, TBox& Box) {
  const TTextCell* Cell = FindTextCell(Store, Key);
  if (Cell != nullptr) Box.SetText(*Cell);
}

// Loads the selected variable into Memo1; nothing without a selection.
void LoadVariable(TMainForm& Form) {
  const int32_t Index = Form.ListBox1->ItemIndex();
  if (Index < 0) return;
  LoadBox(*Form.DList1, ProjectKey(kVarPrefix, Form.ListBox1->ItemText(Index)), *Form.Memo1);
}

// Loads the selected page into Memo2, Memo3 and FilenameEdit1; nothing without a selection.
void LoadPage(TMainForm& Form) {
  const int32_t Index = Form.ComboBox1->ItemIndex();
  if (Index < 0) return;
  const std::string Page = Form.ComboBox1->ItemText(Index);
  LoadBox(*Form.DList1, ProjectKey(kBuilderPrefix, Page), *Form.Memo2);
  LoadBox(*Form.DList1, ProjectKey(kEditorPrefix, Page), *Form.Memo3);
  LoadBox(*Form.DList1, ProjectKey(kFileNamePrefix, Page), *Form.FilenameEdit1);
}

// Shows the name-entry dialog captioned Caption and returns the name typed, upper-cased, in
// Name once it passed the name check and names no variable (or page) of Store yet. False when
// the dialog was cancelled or the name was refused (after the error or information box).
bool AskNewName(const TReader& Reader, const TDList& Store, const char* Caption, NameKind Kind,
                std::string& Name) {
  AddWordForm->setWindowTitle(QString::fromUtf8(Caption));
  AddWordForm->Edit1->SetText("");
  AddWordForm->Edit1->setFocus();
  if (ExecModal(*AddWordForm) != QDialog::Accepted) return false;
  const std::string Typed = AddWordForm->Edit1->Text();
  if (!IsValidName(Reader, Typed, Kind)) {
    MessageDlg("Invalid Name", mtError, {mbOK});
    return false;
  }
  const std::string Upper = AnsiUpperCase(Typed);
  if (Kind == NameKind::kPage ? PageExists(Store, Upper) : VariableExists(Store, Upper)) {
    MessageDlg("Field \"" + Typed + "\" already exists", mtInformation, {mbOK});
    return false;
  }
  Name = Upper;
  return true;
}

// Asks Question; true when the answer is Yes.
bool ConfirmRemove(const char* Question) {
  return MessageDlg(Question, mtConfirmation, {mbYes, mbNo}) == mrYes;
}

// After a removal from List (refilled already): selects the entry that took index Old, or the
// new last one.
template <class TList>
void Reselect(TList& List, int32_t Old) {
  const int32_t Count = List.ItemCount();
  List.SetItemIndex(Old <= Count - 1 ? Old : Count - 1);
}

}  // namespace

// --- Add ---------------------------------------------------------------------------------------

void TMainForm::AddVar1Click(TObject* /*Sender*/) {
  CheckChange();
  std::string Name;
  if (!AskNewName(*Reader1, *DList1, "Add Variable", NameKind::kVariable, Name)) return;
  Modified = true;
  AddVariable(*DList1, Name);
  FillVariableList();
  ListBox1->SetItemIndex(ListBox1->IndexOfItem(Name));
  ListBox1Click(this);
  PageControl1->SetActivePage(TabSheet1);
  ListBox1->setFocus();
}

void TMainForm::Add1Click(TObject* /*Sender*/) {
  CheckChange();
  std::string Name;
  if (!AskNewName(*Reader1, *DList1, "Add Page", NameKind::kPage, Name)) return;
  Modified = true;
  AddPage(*DList1, Name);
  FillPageList();
  ComboBox1->SetItemIndex(ComboBox1->IndexOfItem(Name));
  ComboBox1Click(this);
}

// --- Remove: nothing is committed first; a pending edit of the removed entry goes with it ----

void TMainForm::RemoveVar1Click(TObject* /*Sender*/) {
  if (!ConfirmRemove("Do You want to delete the current variable?")) return;
  const int32_t Old = ListBox1->ItemIndex();
  if (Old >= 0) {
    Modified = true;
    RemoveVariable(*DList1, AnsiUpperCase(ListBox1->ItemText(Old)));
    FillVariableList();
    Reselect(*ListBox1, Old);
    if (ListBox1->ItemIndex() >= 0) {
      LoadVariable(*this);
    } else {
      Memo1->SetText("");
    }
  }
  PageControl1->SetActivePage(TabSheet1);
  ListBox1->setFocus();
  UpdateVariableControls();
}

void TMainForm::Remove1Click(TObject* /*Sender*/) {
  if (!ConfirmRemove("Do You want to delete the current page?")) return;
  const int32_t Old = ComboBox1->ItemIndex();
  if (Old >= 0) {
    Modified = true;
    RemovePage(*DList1, AnsiUpperCase(ComboBox1->ItemText(Old)));
    FillPageList();
    Reselect(*ComboBox1, Old);
    if (ComboBox1->ItemIndex() >= 0) {
      LoadPage(*this);
    } else {
      Memo2->SetText("");
      Memo3->SetText("");
      FilenameEdit1->SetText("");
    }
  }
  UpdatePageControls();
}

// --- Selection: loads the boxes; the modified mark is put back as it was ------------------------

void TMainForm::ListBox1Click(TObject* /*Sender*/) {
  const bool WasModified = Modified;
  try {
    LoadVariable(*this);
  } catch (...) {
    Modified = WasModified;
    UpdateVariableControls();
    throw;
  }
  Modified = WasModified;
  UpdateVariableControls();
}

void TMainForm::ComboBox1Click(TObject* /*Sender*/) {
  const bool WasModified = Modified;
  try {
    LoadPage(*this);
  } catch (...) {
    Modified = WasModified;
    UpdatePageControls();
    throw;
  }
  Modified = WasModified;
  UpdatePageControls();
}
