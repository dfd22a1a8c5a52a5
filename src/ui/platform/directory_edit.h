// The directory box: a single-line edit (edit.h) with a browse button that opens a directory
// dialog.
//
// The browse button (a QAction named "Browse" inside the box; it never takes the focus) runs
// Browse(): a directory QFileDialog (never native, objectName "DirectoryDialog", DialogTitle)
// starting in the box's folder when it exists, else InitialDir; then the box takes the focus
// (modal_dialog.h: the control that had it exits, the box enters), and on OK its text becomes
// the chosen folder, which fires OnChange when it differs.
#ifndef CORVANE_UI_PLATFORM_DIRECTORY_EDIT_H_
#define CORVANE_UI_PLATFORM_DIRECTORY_EDIT_H_

#include <string>

#include "edit.h"

class TDirectoryEdit : public TEdit {
  Q_OBJECT

 public:
  explicit TDirectoryEdit(QWidget* Parent = nullptr);

  void Browse();

  std::string DialogTitle = "Browse for Folder";
  std::string InitialDir;
};

#endif  // CORVANE_UI_PLATFORM_DIRECTORY_EDIT_H_
