// The file-name box: a single-line edit (edit.h) with a browse button that opens a file dialog
// on all files.
//
// The browse button (a QAction named "Browse" inside the box; it never takes the focus) runs
// Browse():
//  1. Name := Text(), Action := true; OnBeforeDialog(Sender, Name, Action).
//  2. When Action is still true, an open dialog (file_dialogs.h, objectName "FilenameDialog",
//     Filter, DialogTitle, DialogOptions) runs, starting in the folder of the last chosen file
//     (else InitialDir) with Name filled in when it is not empty. On OK, Name := the chosen
//     file's full path and Action := true; on Cancel Action := false and Name stays.
//  3. The box takes the focus (the window is active again: the control that had the focus
//     exits, the box enters); OnAfterDialog(Sender, Name, Action).
//  4. When Action is true, the box's text becomes Name as it is (no quotes are added: names
//     with blanks are ordinary here), which fires OnChange when the text differs, and the next
//     dialog starts in the chosen file's folder (also when OnAfterDialog shortened Name).
// A handler of either event that fails (handler_guard.h) ends the browse there.
#ifndef CORVANE_UI_PLATFORM_FILENAME_EDIT_H_
#define CORVANE_UI_PLATFORM_FILENAME_EDIT_H_

#include <functional>
#include <string>

#include "edit.h"
#include "file_dialogs.h"

using TExecOpenDialogEvent = std::function<void(TObject* Sender, std::string& name, bool& Action)>;

class TFilenameEdit : public TEdit {
  Q_OBJECT

 public:
  explicit TFilenameEdit(QWidget* Parent = nullptr);

  void Browse();

  std::string Filter = "All files (*.*)|*.*";
  std::string DialogTitle = "Browse";
  std::string InitialDir;
  TOpenOptions DialogOptions = ofHideReadOnly | ofEnableSizing;

  TExecOpenDialogEvent OnBeforeDialog;
  TExecOpenDialogEvent OnAfterDialog;

 private:
  std::string last_folder_;  // folder of the last chosen file
};

#endif  // CORVANE_UI_PLATFORM_FILENAME_EDIT_H_
