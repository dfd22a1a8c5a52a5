// Edit, view and tool-bar commands, and About.
//
// The edit commands act on the window's active control when it is one of the four edit boxes
// (Memo1, Memo2, Memo3, FilenameEdit1) and do nothing otherwise; each ends by refreshing the
// edit commands. The view commands switch the page from the program, which fires no change
// event of the page control: a box that loses the focus with its page commits through its
// own exit handler. The tool-bar buttons run the menu handlers of the same commands.
#include "edit_operations.h"
#include "filename_edit.h"
#include "main_form.h"
#include "modal_dialog.h"
#include "page_control.h"
#include "rich_edit.h"

namespace {

// The active control as one of the four edit boxes, or nullptr.
TEditOperations* ActiveEditBox(const TMainForm& Form) {
  QWidget* Active = Form.focusWidget();
  if (Active == Form.Memo1 || Active == Form.Memo2 || Active == Form.Memo3)
    return static_cast<TRxRichEdit*>(Active);
  if (Active == Form.FilenameEdit1) return Form.FilenameEdit1;
  return nullptr;
}

// Applies Operation to the active edit box, if any, then refreshes the edit commands.
void ApplyToActiveBox(TMainForm& Form, void (TEditOperations::*Operation)()) {
  if (TEditOperations* Box = ActiveEditBox(Form)) (Box->*Operation)();
  Form.UpdateEditCommands();
}

}  // namespace

// --- Edit menu ---------------------------------------------------------------------------------

void TMainForm::Undo1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(*this, &TEditOperations::Undo);
}

void TMainForm::Cut1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(*this, &TEditOperations::CutToClipboard);
}

void TMainForm::Copy1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(*this, &TEditOperations::CopyToClipboard);
}

void TMainForm::Paste1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(*this, &TEditOperations::PasteFromClipboard);
}

void TMainForm::SelectAll1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(*this, &TEditOperations::SelectAll);
}

// --- View menu ---------------------------------------------------------------------------------

void TMainForm::Variables1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet1); }

void TMainForm::Builder1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet2); }

void TMainForm::Editor1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet3); }

// --- Help menu ---------------------------------------------------------------------------------

void TMainForm::About2Click(TObject* /*Sender*/) { ExecModal(*AboutBox); }

// --- Tool bar ----------------------------------------------------------------------------------

void TMainForm::SpeedItem1Click(TObject* Sender) { New1Click(Sender); }
void TMainForm::SpeedItem2Click(TObject* Sender) { Open1Click(Sender); }
void TMainForm::SpeedItem3Click(TObject* Sender) { Save1Click(Sender); }
void TMainForm::SpeedItem5Click(TObject* Sender) { SavePage1Click(Sender); }
void TMainForm::SpeedItem6Click(TObject* Sender) { Undo1Click(Sender); }
void TMainForm::SpeedItem7Click(TObject* Sender) { Cut1Click(Sender); }
void TMainForm::SpeedItem8Click(TObject* Sender) { Copy1Click(Sender); }
void TMainForm::SpeedItem9Click(TObject* Sender) { Paste1Click(Sender); }
void TMainForm::SpeedItem13Click(TObject* Sender) { AddVar1Click(Sender); }
void TMainForm::SpeedItem14Click(TObject* Sender) { RemoveVar1Click(Sender); }
void TMainForm::SpeedItem10Click(TObject* Sender) { Add1Click(Sender); }
void TMainForm::SpeedItem11Click(TObject* Sender) { Remove1Click(Sender); }
void TMainForm::SpeedItem12Click(TObject* Sender) { Build1Click(Sender); }
