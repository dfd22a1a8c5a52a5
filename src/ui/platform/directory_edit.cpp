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
  QFileDialog Dialog(QApplication::activeWindow(), ToQString(DialogTitle));
  Dialog.setObjectName("DirectoryDialog");
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setOption(QFileDialog::ShowDirsOnly);
  Dialog.setFileMode(QFileDialog::Directory);
  const std::string Current = Text();
  Dialog.setDirectory(ToQString(DirectoryExists(Current) ? Current : InitialDir));
  const bool Chosen = ExecModal(Dialog) == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
  setFocus(Qt::OtherFocusReason);
  if (Chosen) SetText(FromQString(Dialog.selectedFiles().first()));
}
