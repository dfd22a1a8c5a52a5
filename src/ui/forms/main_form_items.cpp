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
void LoadBox(const TDList& store, std::string_view Key, TBox& box) {
  const TextCell* cell = FindTextCell(store, Key);
  if (cell != nullptr) box.SetText(*cell);
}

// Loads the selected variable into Memo1; nothing without a selection.
void LoadVariable(TMainForm& form) {
  const int32_t index = form.ListBox1->ItemIndex();
  if (index < 0) return;
  LoadBox(*form.DList1, ProjectKey(kVarPrefix, form.ListBox1->ItemText(index)), *form.Memo1);
}

// Loads the selected page into Memo2, Memo3 and FilenameEdit1; nothing without a selection.
void LoadPage(TMainForm& form) {
  const int32_t index = form.ComboBox1->ItemIndex();
  if (index < 0) return;
  const std::string page = form.ComboBox1->ItemText(index);
  LoadBox(*form.DList1, ProjectKey(kBuilderPrefix, page), *form.Memo2);
  LoadBox(*form.DList1, ProjectKey(kEditorPrefix, page), *form.Memo3);
  LoadBox(*form.DList1, ProjectKey(kFileNamePrefix, page), *form.FilenameEdit1);
}

// Shows the name-entry dialog captioned Caption and returns the name typed, upper-cased, in
// Name once it passed the name check and names no variable (or page) of Store yet. False when
// the dialog was cancelled or the name was refused (after the error or information box).
bool AskNewName(const TReader& reader, const TDList& store, const char* caption, NameKind Kind,
                std::string& name) {
  AddWordForm->setWindowTitle(QString::fromUtf8(caption));
  AddWordForm->Edit1->SetText("");
  AddWordForm->Edit1->setFocus();
  if (ExecModal(*AddWordForm) != QDialog::Accepted) return false;
  const std::string typed = AddWordForm->Edit1->Text();
  if (!IsValidName(reader, typed, Kind)) {
    MessageDlg("Invalid Name", mtError, {mbOK});
    return false;
  }
  const std::string upper = AnsiUpperCase(typed);
  if (Kind == NameKind::kPage ? PageExists(store, upper) : VariableExists(store, upper)) {
    MessageDlg("Field \"" + typed + "\" already exists", mtInformation, {mbOK});
    return false;
  }
  name = upper;
  return true;
}

// Asks Question; true when the answer is Yes.
bool ConfirmRemove(const char* question) {
  return MessageDlg(question, mtConfirmation, {mbYes, mbNo}) == mrYes;
}

// After a removal from List (refilled already): selects the entry that took index Old, or the
// new last one.
template <class TList>
void Reselect(TList& list, int32_t old) {
  const int32_t count = list.ItemCount();
  list.SetItemIndex(old <= count - 1 ? old : count - 1);
}

// Runs load, then update, with the modified mark put back as it was however load ends.
template <class TLoad, class TUpdate>
void LoadKeepingModified(TLoad load, TUpdate update) {
  const bool was_modified = Modified;
  try {
    load();
  } catch (...) {
    Modified = was_modified;
    update();
    throw;
  }
  Modified = was_modified;
  update();
}

}  // namespace

// --- Add ---------------------------------------------------------------------------------------

void TMainForm::AddVar1Click(TObject* /*Sender*/) {
  CheckChange();
  std::string name;
  if (!AskNewName(*Reader1, *DList1, "Add Variable", NameKind::kVariable, name)) return;
  Modified = true;
  AddVariable(*DList1, name);
  FillVariableList();
  ListBox1->SetItemIndex(ListBox1->IndexOfItem(name));
  ListBox1Click(this);
  PageControl1->SetActivePage(TabSheet1);
  ListBox1->setFocus();
}

void TMainForm::Add1Click(TObject* /*Sender*/) {
  CheckChange();
  std::string name;
  if (!AskNewName(*Reader1, *DList1, "Add Page", NameKind::kPage, name)) return;
  Modified = true;
  AddPage(*DList1, name);
  FillPageList();
  ComboBox1->SetItemIndex(ComboBox1->IndexOfItem(name));
  ComboBox1Click(this);
}

// --- Remove: nothing is committed first; a pending edit of the removed entry goes with it ----

void TMainForm::RemoveVar1Click(TObject* /*Sender*/) {
  if (!ConfirmRemove("Do You want to delete the current variable?")) return;
  const int32_t old = ListBox1->ItemIndex();
  if (old >= 0) {
    Modified = true;
    RemoveVariable(*DList1, AnsiUpperCase(ListBox1->ItemText(old)));
    FillVariableList();
    Reselect(*ListBox1, old);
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
  const int32_t old = ComboBox1->ItemIndex();
  if (old >= 0) {
    Modified = true;
    RemovePage(*DList1, AnsiUpperCase(ComboBox1->ItemText(old)));
    FillPageList();
    Reselect(*ComboBox1, old);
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
  LoadKeepingModified([this] { LoadVariable(*this); }, [this] { UpdateVariableControls(); });
}

void TMainForm::ComboBox1Click(TObject* /*Sender*/) {
  LoadKeepingModified([this] { LoadPage(*this); }, [this] { UpdatePageControls(); });
}
