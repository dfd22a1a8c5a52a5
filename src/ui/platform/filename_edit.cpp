/*
 * Carries a name and an action flag through the before-handler, the dialog and the after-handler,
 * and touches the text only when the flag is still true at the end.
 */
#include "filename_edit.h"

#include <QStyle>

#include "file_names.h"
#include "handler_guard.h"

TFilenameEdit::TFilenameEdit(QWidget* Parent) : TEdit(Parent) {
  AddBrowseButton(style()->standardIcon(QStyle::SP_DialogOpenButton), [this] { Browse(); });
}

void TFilenameEdit::Browse() {
  std::string name = Text();
  std::string chosen;  // the file chosen in the dialog, before the events reshape Name
  bool action = true;
  if (!Fire(OnBeforeDialog, this, name, action)) return;
  if (action) {
    TOpenDialog dialog;
    dialog.Name = "FilenameDialog";
    dialog.Title = DialogTitle;
    dialog.Filter = Filter;
    dialog.Options = DialogOptions;
    dialog.InitialDir = last_folder_.empty() ? InitialDir : last_folder_;
    dialog.FileName = name;
    action = dialog.Execute();
    if (action) name = chosen = dialog.FileName;
  }
  setFocus(Qt::OtherFocusReason);
  if (!Fire(OnAfterDialog, this, name, action) || !action) return;
  SetText(name);
  // chosen is empty when no dialog was accepted but OnAfterDialog set the action to true; then the
  // folder comes from name.
  last_folder_ = ExtractFilePath(chosen.empty() ? name : chosen);
}
