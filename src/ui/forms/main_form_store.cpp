// The project store and the lists: the text cells behind the store's entries, the filter
// dispatch by ListMode, the variable and page lists, the directory box, and the key and path
// rules (project_keys.h, file_path.h).
#include "directory_edit.h"
#include "dlist.h"
#include "filename_edit.h"
#include "list_controls.h"
#include "main_form.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text_cell.h"

void TMainForm::DList1DisposeStructure(TObject* /*Sender*/, int32_t Structure, void* Properties) {
  DisposeTextCell(Structure, Properties);
}

void TMainForm::DList1SaveStructure(TObject* /*Sender*/, int32_t Structure, void* Properties,
                                    int32_t H, int32_t /*Format*/) {
  SaveTextCell(Structure, Properties, H);
}

void TMainForm::DList1LoadStructure(TObject* /*Sender*/, int32_t Structure, void*& Properties,
                                    int32_t H, int32_t /*Format*/) {
  LoadTextCell(Structure, Properties, H);
}

void TMainForm::DList1Filter(TObject* /*Sender*/, const std::string& Str, int32_t Structure,
                             void* Properties, bool& /*Enabled*/) {
  switch (ListMode) {
    case lmVariables:
      ListBox1->AddItem(ExtractKeyName(Str));
      break;
    case lmPages:
      ComboBox1->AddItem(ExtractKeyName(Str));
      break;
    case lmExport:
      ExportStep(Str, Structure, Properties);
      break;
    case lmBuild:
      BuildStep(Str, Structure, Properties);
      break;
    default:
      break;
  }
}

void TMainForm::FillVariableList() {
  DList1->SetRange(kVarPrefix, 0, 0);
  ListMode = lmVariables;
  ListBox1->ClearItems();
  Memo1->SetText("");
  DList1->ForEach();
}

void TMainForm::FillPageList() {
  DList1->SetRange(kBuilderPrefix, 0, 0);
  ListMode = lmPages;
  ComboBox1->ClearItems();
  Memo2->SetText("");
  Memo3->SetText("");
  FilenameEdit1->SetText("");
  DList1->ForEach();
}

void TMainForm::LoadDirectory() {
  // An entry without a text cell (only a file written elsewhere holds one) shows as empty.
  const TextCell* cell = FindTextCell(*DList1, kDirectoryKey);
  DirectoryEdit1->SetText(cell != nullptr ? std::string_view(*cell) : std::string_view());
}

std::string TMainForm::ExtractKeyName(const std::string& Key) const {
  return ::ExtractKeyName(Key, DList1->Separator);
}

std::string TMainForm::MakeFilePath(const std::string& file_name, const std::string& dir) const {
  return ::MakeFilePath(file_name, dir);
}
