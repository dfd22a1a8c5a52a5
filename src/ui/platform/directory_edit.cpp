/*
 * Runs a modal folder chooser for an edit box and writes the accepted folder back through SetText,
 * so a choice takes the same path to OnChange as typing.
 */
#include "directory_edit.h"

#include <QApplication>
#include <QFileDialog>
#include <QStyle>

#include "file_services.h"
#include "modal_dialog.h"
#include "qt_text.h"

TDirectoryEdit::TDirectoryEdit(QWidget* Parent) : TEdit(Parent) {
  AddBrowseButton(style()->standardIcon(QStyle::SP_DirOpenIcon), [this] { Browse(); });
}

void TDirectoryEdit::Browse() {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(DialogTitle));
  dialog.setObjectName("DirectoryDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  const std::string current = Text();
  dialog.setDirectory(ToQString(DirectoryExists(current) ? current : InitialDir));
  const bool chosen = ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Runs on cancel too, and before the text changes, so handlers of the focus change still read
  // the old text.
  setFocus(Qt::OtherFocusReason);
  if (chosen) SetText(FromQString(dialog.selectedFiles().first()));
}
