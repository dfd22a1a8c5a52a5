#include "filename_edit.h"

#include <QStyle>

#include "file_names.h"
#include "handler_guard.h"

TFilenameEdit::TFilenameEdit(QWidget* Parent) : TEdit(Parent) {
  AddBrowseButton(style()->standardIcon(QStyle::SP_DialogOpenButton), [this] { Browse(); });
}

void TFilenameEdit::Browse() {
  std::string Name = Text();
  std::string Chosen;  // the file chosen in the dialog, before the events reshape Name
  bool Action = true;
  if (!Fire(OnBeforeDialog, this, Name, Action)) return;
  if (Action) {
    TOpenDialog Dialog;
    Dialog.Name = "FilenameDialog";
    Dialog.Title = DialogTitle;
    Dialog.Filter = Filter;
    Dialog.Options = DialogOptions;
    Dialog.InitialDir = FLastFolder.empty() ? InitialDir : FLastFolder;
    Dialog.FileName = Name;
    Action = Dialog.Execute();
    if (Action) Name = Chosen = Dialog.FileName;
  }
  setFocus(Qt::OtherFocusReason);
  if (!Fire(OnAfterDialog, this, Name, Action) || !Action) return;
  SetText(Name);
  FLastFolder = ExtractFilePath(Chosen.empty() ? Name : Chosen);
}
