// Export and import: Export Page, Export All, Build and Export All, and the file-name box's
// import.
//
// Export Page writes the Editor box in the box's own file form (RTF for an output path whose
// extension is "rtf", plain text otherwise). Export All writes every page's stored Editor text
// as CR LF lines (export_lines.h) and asks Cancel or Ignore when a page's file cannot be
// written. The import shortens a chosen file's name to one relative to the general directory
// (import_name.h) and, when the user confirms, loads the file into the Editor box. A file that
// cannot be written or read is reported in an error box naming it; nothing else changes.
#include <exception>
#include <string>
#include <vector>

#include "directory_edit.h"
#include "dlist.h"
#include "export_lines.h"
#include "file_check.h"
#include "filename_edit.h"
#include "import_name.h"
#include "main_form.h"
#include "message_dlg.h"
#include "page_control.h"
#include "project_keys.h"
#include "rich_edit.h"
#include "text_cell.h"

namespace {

// Sets ExportList for the lifetime of this object, and clears it again on every path.
class ExportListScope {
 public:
  ExportListScope() { ExportList = &lines_; }
  ~ExportListScope() { ExportList = nullptr; }
  ExportListScope(const ExportListScope&) = delete;
  ExportListScope& operator=(const ExportListScope&) = delete;

 private:
  std::vector<std::string> lines_;
};

bool Confirmed(const std::string& question) {
  return MessageDlg(question, mtConfirmation, {mbYes, mbNo}) == mrYes;
}

void ShowError(const std::exception& e) { MessageDlg(e.what(), mtError, {mbOK}); }

}  // namespace

// --- Export Page -------------------------------------------------------------------------------

void TMainForm::SavePage1Click(TObject* /*Sender*/) {
  CheckChange();
  const std::string path = MakeFilePath(FilenameEdit1->Text(), DirectoryEdit1->Text());
  try {
    Memo3->SaveToFile(path);
  } catch (const std::exception& e) {
    ShowError(e);  // "Cannot create file <path>" or "Cannot write file <path>"
  }
}

// --- Export All --------------------------------------------------------------------------------

void TMainForm::ExportAll1Click(TObject* /*Sender*/) {
  CheckChange();
  if (!Confirmed("Do You want to export all pages?")) return;
  ExportAll();
}

void TMainForm::BuildandExportAll1Click(TObject* /*Sender*/) {
  CheckChange();
  if (!Confirmed("Do You want to build and export all pages?")) return;
  BuildAll();
  ExportAll();
}

void TMainForm::ExportAll() {
  DList1->SetRange(kEditorPrefix, 0, 0);
  ExportListScope scope;
  ListMode = lmExport;
  DList1->ForEach();
}

void TMainForm::ExportStep(const std::string& Str, int32_t Structure, void* Properties) {
  if (ExportList == nullptr) return;  // only ExportAll exports
  const TextCell* cell = TextCellOf(Structure, Properties);
  *ExportList = ExportLines(cell != nullptr ? std::string_view(*cell) : std::string_view());
  const std::string path = PageOutputPath(*DList1, ExtractKeyName(Str));
  bool written = false;
  try {
    written = WriteExportBytes(path, JoinExportLines(*ExportList));
  } catch (...) {
    written = false;
  }
  if (written) return;
  if (MessageDlg("Error writing file " + path, mtError, {mbCancel, mbIgnore}) != mrIgnore)
    ListMode = lmNone;  // the enumeration runs on, writing nothing more
}

// --- Import ------------------------------------------------------------------------------------

void TMainForm::FilenameEdit1BeforeDialog(TObject* /*Sender*/, std::string& name,
                                          bool& /*Action*/) {
  name.clear();
}

// Name arrives as the chosen file's full path and leaves as the page's file name, which
// MakeFilePath joins back to the chosen file. The file loaded is the one chosen; only a
// regular file is read (a folder, a pipe or a device is refused with the reason before anything
// is read). When the file cannot be read, Action becomes false so the box keeps its old name.
void TMainForm::FilenameEdit1AfterDialog(TObject* /*Sender*/, std::string& name, bool& Action) {
  if (name.empty()) return;
  const std::string chosen = name;
  name = ShortenImportName(chosen, DirectoryEdit1->Text());
  if (!Confirmed("Do You want to import the text?")) return;
  PageControl1->SetActivePage(TabSheet3);
  std::string reason;
  if (CheckReadable(chosen, reason) == ReadCheck::kRefused) {
    MessageDlg("Cannot open file " + chosen + ": " + reason, mtError, {mbOK});
    Action = false;
    return;
  }
  try {
    Memo3->LoadFromFile(chosen);
  } catch (const std::exception& e) {
    ShowError(e);  // "Cannot open file <path>"
    Action = false;
  }
}
