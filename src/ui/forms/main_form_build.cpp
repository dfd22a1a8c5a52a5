// Page building: Build Page, Build All and the build step of the store's filter. The reference
// rule itself is the project's (page_builder.h), over the window's tokenizer and store.
#include "dlist.h"
#include "list_controls.h"
#include "main_form.h"
#include "message_dlg.h"
#include "page_builder.h"
#include "page_control.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "variable_index.h"

bool TMainForm::LookupVariable(const std::string& name, std::string& text) {
  return ::LookupVariable(*DList1, name, text);
}

std::string TMainForm::BuildPageText(const std::string& Template) {
  return ::BuildPageText(*Reader1, *DList1, Template);
}

// Builds the selected page from its Builder box into its Editor box, commits the result and
// shows the Editor.
void TMainForm::Build1Click(TObject* /*Sender*/) {
  CheckChange();
  Memo3->SetText(BuildPageText(Memo2->Text()));
  CheckChange();
  PageControl1->SetActivePage(TabSheet3);
}

void TMainForm::BuildAll1Click(TObject* /*Sender*/) {
  CheckChange();
  if (MessageDlg("Do You want to build all pages?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  BuildAll();
}

// Every page's stored Editor text becomes its built stored Builder text; then the page list is
// refilled with the same page selected and loaded.
void TMainForm::BuildAll() {
  DList1->SetRange(kBuilderPrefix, 0, 0);
  ListMode = lmBuild;
  {
    // One index of the variables for every page; the walk changes no variable.
    VariableIndex variables(*DList1);
    build_variables_ = &variables;
    struct Done {
      VariableIndex*& index;
      ~Done() { index = nullptr; }
    } done{build_variables_};
    DList1->ForEach();
  }
  const int32_t selected = ComboBox1->ItemIndex();
  FillPageList();
  ComboBox1->SetItemIndex(selected);
  ComboBox1Click(this);
}

// An entry without a text cell (only a file written elsewhere holds one) builds nothing.
void TMainForm::BuildStep(const std::string& Str, int32_t Structure, void* Properties) {
  if (build_variables_ != nullptr) {
    BuildPageEntry(*Reader1, *build_variables_, *DList1, Str, Structure, Properties);
  } else {
    BuildPageEntry(*Reader1, *DList1, Str, Structure, Properties);
  }
}
