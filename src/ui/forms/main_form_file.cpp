// Project file commands: New, Open, Save, Save As, Exit, the command line and closing.
//
// A save that fails is reported in an error box and leaves the project marked modified, so the
// "Save Project?" question that asked for it ends its command as if the Save As dialog had been
// cancelled. A project dropped by New or Open takes its pending edits with it. A file whose
// load stops part-way keeps what was read, as a project without a name and marked modified, so
// that saving it can never replace the file it came from with partial content; an existing file
// that cannot be read as a project is not loaded at all and leaves an empty project without a
// name, for the same reason.
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "command_line.h"
#include "dlist.h"
#include "file_dialogs.h"
#include "list_controls.h"
#include "main_form.h"
#include "message_dlg.h"
#include "project_file.h"
#include "project_keys.h"

namespace {

// Writes every key of the project to ProjectFileName (an existing file becomes the backup).
// False, after an error box with the reason, when the file could not be written; the file and
// its backup are then as they were.
bool SaveProjectFile(TMainForm& Form) {
  SetSaveRange(*Form.DList1);
  Form.ListMode = lmNone;
  try {
    Form.DList1->SaveToFile(ProjectFileName, kProjectFormat);
  } catch (const std::exception& E) {
    MessageDlg(E.what(), mtError, {mbOK});
    return false;
  }
  return true;
}

// Asks "Save Project?" while the project is modified. True when the command may drop the
// project: it was not modified, the user answered No, or answered Yes and it was saved.
bool MayDropProject(TMainForm& Form) {
  if (!Modified) return true;
  switch (MessageDlg("Save Project?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
      Form.Save1Click(&Form);
      return !Modified;
    case mrNo:
      return true;
    default:
      return false;
  }
}

// Empties the store and forgets the edits still pending for the project it held.
void ClearProject(TMainForm& Form) {
  Form.DList1->Clear();
  Form.VarChanged = false;
  Form.BuilderChanged = false;
  Form.EditorChanged = false;
  Form.FileNameChanged = false;
  Form.DirectoryChanged = false;
}

// Shows the store's project: caption, lists, directory, and the first variable and page
// selected and loaded.
void ShowProject(TMainForm& Form) {
  Form.UpdateCaption();
  Form.FillVariableList();
  Form.FillPageList();
  Form.LoadDirectory();
  if (Form.ListBox1->ItemCount() > 0) Form.ListBox1->SetItemIndex(0);
  Form.ListBox1Click(&Form);
  if (Form.ComboBox1->ItemCount() > 0) Form.ComboBox1->SetItemIndex(0);
  Form.ComboBox1Click(&Form);
}

constexpr const char* kPartlyRead =
    " Only the entries before it were read. The project has no name now; save it under a new one.";

// The load of a project stopped before the end of its file.
class EProjectCutShort : public std::runtime_error {
 public:
  explicit EProjectCutShort(const std::string& FileName)
      : std::runtime_error("The project file \"" + FileName +
                           "\" ends part-way through an entry: only the entries before it were "
                           "read. The project has no name now; save it under a new one.") {}
};

// An existing file that cannot be read as a project; it was not loaded.
class EProjectRefused : public std::runtime_error {
 public:
  EProjectRefused(const std::string& FileName, const std::string& Reason)
      : std::runtime_error("Cannot open the project \"" + FileName + "\": " + Reason + ".") {}
};

// Keeps what a load that failed part-way has read, as a project without a name that is
// marked modified.
void KeepPartlyRead(TMainForm& Form) {
  ProjectFileName.clear();
  Modified = true;
  ShowProject(Form);
}

}  // namespace

void TMainForm::Save1Click(TObject* Sender) {
  if (ProjectFileName.empty()) {
    SaveAs1Click(Sender);
    return;
  }
  CheckChange();
  ProjectFileName = WithProjectExtension(ProjectFileName);
  if (SaveProjectFile(*this)) Modified = false;
}

void TMainForm::SaveAs1Click(TObject* /*Sender*/) {
  CheckChange();
  if (!SaveDialog1->Execute()) return;
  ProjectFileName = SaveDialog1->FileName;
  UpdateCaption();
  ProjectFileName = WithProjectExtension(ProjectFileName);
  const bool Saved = SaveProjectFile(*this);
  UpdateCaption();
  if (Saved) Modified = false;
}

void TMainForm::New1Click(TObject* /*Sender*/) {
  if (!MayDropProject(*this)) return;
  ProjectFileName.clear();
  UpdateCaption();
  ClearProject(*this);
  FillVariableList();
  FillPageList();
  LoadDirectory();
  UpdateVariableControls();
  UpdatePageControls();
  Modified = false;
}

void TMainForm::Open1Click(TObject* /*Sender*/) {
  OpenDialog1->FileName.clear();
  if (!OpenDialog1->Execute()) return;
  if (!MayDropProject(*this)) return;
  OpenProject(OpenDialog1->FileName);
  Modified = false;
}

// A file that does not exist opens as an empty project under FileName. An existing file that
// cannot be read as a project (a folder, a pipe, a device, no read right, a dangling link, a
// newer format) is not loaded: the project is empty, without a name so that no save replaces
// the file, not modified, and the reason passes on to the caller. When the load fails part-way
// (an exception, a file cut short, keys past the store's memory budget, memory running out),
// the entries read so far stay, the project loses its name and is marked modified, and the
// failure passes on to the caller after the window shows what was read.
void TMainForm::OpenProject(const std::string& FileName) {
  ClearProject(*this);
  std::string Reason;
  if (CheckProjectFile(FileName, Reason) == ProjectFileCheck::kRefused) {
    ProjectFileName.clear();
    ShowProject(*this);
    Modified = false;
    throw EProjectRefused(FileName, Reason);
  }
  bool CutShort = false;
  try {
    CutShort = !DList1->LoadFromFile(FileName, kProjectFormat);
    ProjectFileName = CutShort ? std::string() : FileName;
  } catch (const ELoadBudgetError& E) {
    KeepPartlyRead(*this);
    throw std::runtime_error(E.what() + std::string(kPartlyRead));
  } catch (const std::bad_alloc&) {
    KeepPartlyRead(*this);
    throw std::runtime_error("There was not enough memory to read the project file \"" +
                             FileName + "\"." + kPartlyRead);
  } catch (...) {
    KeepPartlyRead(*this);
    throw;
  }
  if (CutShort) Modified = true;
  ShowProject(*this);
  if (CutShort) throw EProjectCutShort(FileName);
}

void TMainForm::FormShow(TObject* /*Sender*/) {
  Modified = false;
  if (ParamCount() >= 1) OpenProject(ProjectFileToOpen(ParamStr(1)));
  // Loading the general directory into its box marked the project modified.
  Modified = false;
}

void TMainForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  if (Modified) {
    CanClose = false;
    if (!MayDropProject(*this)) return;
  }
  Modified = false;
  CanClose = true;
}

void TMainForm::Exit1Click(TObject* /*Sender*/) { close(); }
