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
bool SaveProjectFile(TMainForm& form) {
  SetSaveRange(*form.DList1);
  form.ListMode = lmNone;
  try {
    form.DList1->SaveToFile(ProjectFileName, kProjectFormat);
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
    return false;
  }
  return true;
}

// Asks "Save Project?" while the project is modified. True when the command may drop the
// project: it was not modified, the user answered No, or answered Yes and it was saved.
bool MayDropProject(TMainForm& form) {
  if (!Modified) return true;
  switch (MessageDlg("Save Project?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
      form.Save1Click(&form);
      return !Modified;
    case mrNo:
      return true;
    default:
      return false;
  }
}

// Empties the store and forgets the edits still pending for the project it held.
void ClearProject(TMainForm& form) {
  form.DList1->Clear();
  form.VarChanged = false;
  form.BuilderChanged = false;
  form.EditorChanged = false;
  form.FileNameChanged = false;
  form.DirectoryChanged = false;
}

// Shows the store's project: caption, lists, directory, and the first variable and page
// selected and loaded.
void ShowProject(TMainForm& form) {
  form.UpdateCaption();
  form.FillVariableList();
  form.FillPageList();
  form.LoadDirectory();
  if (form.ListBox1->ItemCount() > 0) form.ListBox1->SetItemIndex(0);
  form.ListBox1Click(&form);
  if (form.ComboBox1->ItemCount() > 0) form.ComboBox1->SetItemIndex(0);
  form.ComboBox1Click(&form);
}

constexpr const char* kPartlyRead =
    " Only the entries before it were read. The project has no name now; save it under a new one.";

// The load of a project stopped before the end of its file.
class ProjectCutShort : public std::runtime_error {
 public:
  explicit ProjectCutShort(const std::string& file_name)
      : std::runtime_error("The project file \"" + file_name +
                           "\" ends part-way through an entry: only the entries before it were "
                           "read. The project has no name now; save it under a new one.") {}
};

// An existing file that cannot be read as a project; it was not loaded.
class EProjectRefused : public std::runtime_error {
 public:
  EProjectRefused(const std::string& file_name, const std::string& reason)
      : std::runtime_error("Cannot open the project \"" + file_name + "\": " + reason + ".") {}
};

// Keeps what a load that failed part-way has read, as a project without a name that is
// marked modified.
void KeepPartlyRead(TMainForm& form) {
  ProjectFileName.clear();
  Modified = true;
  ShowProject(form);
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
  const bool saved = SaveProjectFile(*this);
  UpdateCaption();
  if (saved) Modified = false;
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
void TMainForm::OpenProject(const std::string& file_name) {
  ClearProject(*this);
  std::string reason;
  if (CheckProjectFile(file_name, reason) == ProjectFileCheck::kRefused) {
    ProjectFileName.clear();
    ShowProject(*this);
    Modified = false;
    throw EProjectRefused(file_name, reason);
  }
  bool cut_short = false;
  try {
    cut_short = !DList1->LoadFromFile(file_name, kProjectFormat);
    ProjectFileName = cut_short ? std::string() : file_name;
  } catch (const LoadBudgetError& e) {
    KeepPartlyRead(*this);
    throw std::runtime_error(e.what() + std::string(kPartlyRead));
  } catch (const std::bad_alloc&) {
    KeepPartlyRead(*this);
    throw std::runtime_error("There was not enough memory to read the project file \"" + file_name +
                             "\"." + kPartlyRead);
  } catch (...) {
    KeepPartlyRead(*this);
    throw;
  }
  if (cut_short) Modified = true;
  ShowProject(*this);
  if (cut_short) throw ProjectCutShort(file_name);
}

void TMainForm::FormShow(TObject* /*Sender*/) {
  Modified = false;
  if (ParamCount() >= 1) OpenProject(ProjectFileToOpen(ParamStr(1)));
  // Loading the general directory into its box marked the project modified.
  Modified = false;
}

void TMainForm::FormCloseQuery(TObject* /*Sender*/, bool& can_close) {
  if (Modified) {
    can_close = false;
    if (!MayDropProject(*this)) return;
  }
  Modified = false;
  can_close = true;
}

void TMainForm::Exit1Click(TObject* /*Sender*/) { close(); }
