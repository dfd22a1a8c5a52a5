// Open and save dialogs: QFileDialog, never the native one, set up from plain properties.
//
// Filter is a list of label|pattern pairs separated by '|' ("Corvane Project (*.cvw)|*.cvw|
// All Files (*.*)|*.*"); a pattern may hold several masks separated by ';', and "*.*" means
// every file. FilterIndex counts from 1. DefaultExt (without a dot) is appended to a typed name
// without an extension. Execute() shows the dialog modally, starting in InitialDir (else the
// folder of FileName, else the current folder) with FileName's name filled in, and returns true
// when the user chose a file: then FileName is the chosen file's full path and FilterIndex the
// filter in use. On false nothing changes. Afterwards the window that was active is active
// again (modal_dialog.h). The dialog's objectName is the component's Name ("OpenDialog" or
// "SaveDialog" when it has none), so a test can find it through
// QApplication::activeModalWidget().
#ifndef CORVANE_UI_PLATFORM_FILE_DIALOGS_H_
#define CORVANE_UI_PLATFORM_FILE_DIALOGS_H_

#include <cstdint>
#include <string>

#include "component.h"

class QFileDialog;

using TOpenOptions = uint32_t;
constexpr TOpenOptions ofOverwritePrompt = 1;      // ask before a save replaces a file
constexpr TOpenOptions ofHideReadOnly = 2;         // no read-only check box (there never is one)
constexpr TOpenOptions ofFileMustExist = 4;        // an open dialog accepts existing files only
constexpr TOpenOptions ofEnableSizing = 8;         // resizable (the dialog always is)
constexpr TOpenOptions ofExtensionDifferent = 16;  // a result flag elsewhere; no effect here

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* a_owner = nullptr);

  bool Execute();

  std::string Title;
  std::string Filter;
  int32_t FilterIndex = 1;
  std::string DefaultExt;
  std::string FileName;
  std::string InitialDir;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;

 protected:
  virtual bool IsSaveDialog() const { return false; }
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool IsSaveDialog() const override { return true; }
};

#endif  // CORVANE_UI_PLATFORM_FILE_DIALOGS_H_
