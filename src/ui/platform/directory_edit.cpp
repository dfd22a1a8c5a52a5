#include "directory_edit.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QStyle>

#include "file_services.h"
#include "handler_guard.h"
#include "modal_dialog.h"
#include "qt_text.h"

TDirectoryEdit::TDirectoryEdit(QWidget* Parent) : TEdit(Parent) {
  QAction* Button = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                              QLineEdit::TrailingPosition);
  Button->setObjectName("Browse");
  Button->setToolTip("Browse");
  connect(Button, &QAction::triggered, this, [this] { RunHandler([this] { Browse(); }); });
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
