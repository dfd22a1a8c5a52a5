// Edit, view and tool-bar commands, About, and the command table of the menu and the tool bar.
//
// The edit commands act on the window's active control when it is one of the four edit boxes
// (Memo1, Memo2, Memo3, FilenameEdit1) and do nothing otherwise; each ends by refreshing the
// edit commands. The view commands switch the page from the program, which fires no change
// event of the page control: a box that loses the focus with its page commits through its
// own exit handler. Each tool-bar button runs the menu handler of its command.
#include "main_form_commands.h"

#include <array>

#include "edit_operations.h"
#include "main_form.h"
#include "modal_dialog.h"
#include "page_control.h"

namespace {

using F = TMainForm;

constexpr std::array<TMainFormMenu, 6> kMenus{{
    {&F::File1, "File1", "File"},
    {&F::Edit1, "Edit1", "Edit"},
    {&F::View1, "View1", "View"},
    {&F::Help1, "Help1", "Variable"},
    {&F::Page1, "Page1", "Page"},
    {&F::Help2, "Help2", "Help"},
}};

constexpr std::array<TMainFormCommand, 29> kCommands{{
    {&F::File1,
     &F::New1,
     "New1",
     "New Project",
     &F::New1Click,
     0,
     nullptr,
     {&F::SpeedItem1, "SpeedItem1", "New Project", &F::SpeedItem1Click}},
    {&F::File1,
     &F::Open1,
     "Open1",
     "Open Project",
     &F::Open1Click,
     1,
     "Ctrl+O",
     {&F::SpeedItem2, "SpeedItem2", "Open Project", &F::SpeedItem2Click}},
    {&F::File1, &F::N4, "N4"},
    {&F::File1,
     &F::Save1,
     "Save1",
     "Save Project",
     &F::Save1Click,
     2,
     "Ctrl+S",
     {&F::SpeedItem3, "SpeedItem3", "Save Project", &F::SpeedItem3Click, true}},
    {&F::File1, &F::SaveAs1, "SaveAs1", "Save Project As...", &F::SaveAs1Click},
    {&F::File1, &F::N6, "N6"},
    {&F::File1,
     &F::SavePage1,
     "SavePage1",
     "Export Page",
     &F::SavePage1Click,
     50,
     nullptr,
     {&F::SpeedItem5, "SpeedItem5", "Export Page", &F::SpeedItem5Click}},
    {&F::File1, &F::ExportAll1, "ExportAll1", "Export All", &F::ExportAll1Click},
    {&F::File1, &F::BuildandExportAll1, "BuildandExportAll1", "Build and Export All",
     &F::BuildandExportAll1Click},
    {&F::File1, &F::N1, "N1"},
    {&F::File1, &F::Exit1, "Exit1", "Exit", &F::Exit1Click},
    {&F::Edit1,
     &F::Undo1,
     "Undo1",
     "Undo",
     &F::Undo1Click,
     4,
     nullptr,
     {&F::SpeedItem6, "SpeedItem6", "Undo", &F::SpeedItem6Click, true}},
    {&F::Edit1, &F::N3, "N3"},
    {&F::Edit1,
     &F::Cut1,
     "Cut1",
     "Cut",
     &F::Cut1Click,
     6,
     nullptr,
     {&F::SpeedItem7, "SpeedItem7", "Cut", &F::SpeedItem7Click, true}},
    {&F::Edit1,
     &F::Copy1,
     "Copy1",
     "Copy",
     &F::Copy1Click,
     7,
     nullptr,
     {&F::SpeedItem8, "SpeedItem8", "Copy", &F::SpeedItem8Click}},
    {&F::Edit1,
     &F::Paste1,
     "Paste1",
     "Paste",
     &F::Paste1Click,
     8,
     nullptr,
     {&F::SpeedItem9, "SpeedItem9", "Paste", &F::SpeedItem9Click}},
    {&F::Edit1, &F::N5, "N5"},
    {&F::Edit1, &F::SelectAll1, "SelectAll1", "Select All", &F::SelectAll1Click},
    {&F::View1, &F::Variables1, "Variables1", "Variables", &F::Variables1Click},
    {&F::View1, &F::Builder1, "Builder1", "Builder", &F::Builder1Click},
    {&F::View1, &F::Editor1, "Editor1", "Editor", &F::Editor1Click},
    {&F::Help1,
     &F::AddVar1,
     "AddVar1",
     "Add",
     &F::AddVar1Click,
     51,
     nullptr,
     {&F::SpeedItem13, "SpeedItem13", "Add Variable...", &F::SpeedItem13Click, true}},
    {&F::Help1,
     &F::RemoveVar1,
     "RemoveVar1",
     "Remove",
     &F::RemoveVar1Click,
     30,
     nullptr,
     {&F::SpeedItem14, "SpeedItem14", "Remove Variable", &F::SpeedItem14Click}},
    {&F::Page1,
     &F::Add1,
     "Add1",
     "Add",
     &F::Add1Click,
     47,
     nullptr,
     {&F::SpeedItem10, "SpeedItem10", "Add Page...", &F::SpeedItem10Click, true}},
    {&F::Page1,
     &F::Remove1,
     "Remove1",
     "Remove",
     &F::Remove1Click,
     48,
     nullptr,
     {&F::SpeedItem11, "SpeedItem11", "Remove Page", &F::SpeedItem11Click}},
    {&F::Page1, &F::N2, "N2"},
    {&F::Page1,
     &F::Build1,
     "Build1",
     "Build",
     &F::Build1Click,
     49,
     nullptr,
     {&F::SpeedItem12, "SpeedItem12", "Build Page", &F::SpeedItem12Click, true}},
    {&F::Page1, &F::BuildAll1, "BuildAll1", "Build All", &F::BuildAll1Click},
    {&F::Help2, &F::About2, "About2", "About...", &F::About2Click},
}};

}  // namespace

std::span<const TMainFormMenu> MainFormMenus() { return kMenus; }
std::span<const TMainFormCommand> MainFormCommands() { return kCommands; }

void TMainForm::ApplyToActiveBox(void (TEditOperations::*operation)()) {
  if (TEditOperations* box = ActiveEditBox()) (box->*operation)();
  UpdateEditCommands();
}

// --- Edit menu ---------------------------------------------------------------------------------

void TMainForm::Undo1Click(TObject* /*Sender*/) { ApplyToActiveBox(&TEditOperations::Undo); }

void TMainForm::Cut1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(&TEditOperations::CutToClipboard);
}

void TMainForm::Copy1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(&TEditOperations::CopyToClipboard);
}

void TMainForm::Paste1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(&TEditOperations::PasteFromClipboard);
}

void TMainForm::SelectAll1Click(TObject* /*Sender*/) {
  ApplyToActiveBox(&TEditOperations::SelectAll);
}

// --- View menu ---------------------------------------------------------------------------------

void TMainForm::Variables1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet1); }

void TMainForm::Builder1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet2); }

void TMainForm::Editor1Click(TObject* /*Sender*/) { PageControl1->SetActivePage(TabSheet3); }

// --- Help menu ---------------------------------------------------------------------------------

void TMainForm::About2Click(TObject* /*Sender*/) { ExecModal(*AboutBox); }

// --- Tool bar ----------------------------------------------------------------------------------

// The menu handler of the command whose tool-bar item is Button.
void TMainForm::RunToolBarCommand(TSpeedItem* TMainForm::*button, TObject* Sender) {
  for (const TMainFormCommand& command : kCommands) {
    if (command.button.item != button) continue;
    (this->*command.OnClick)(Sender);
    return;
  }
}

// The command table says which menu handler each button runs.
#define CORVANE_TOOL_BAR_HANDLER(Button) \
  void TMainForm::Button##Click(TObject* Sender) { RunToolBarCommand(&TMainForm::Button, Sender); }
CORVANE_TOOL_BAR_HANDLER(SpeedItem1)
CORVANE_TOOL_BAR_HANDLER(SpeedItem2)
CORVANE_TOOL_BAR_HANDLER(SpeedItem3)
CORVANE_TOOL_BAR_HANDLER(SpeedItem5)
CORVANE_TOOL_BAR_HANDLER(SpeedItem6)
CORVANE_TOOL_BAR_HANDLER(SpeedItem7)
CORVANE_TOOL_BAR_HANDLER(SpeedItem8)
CORVANE_TOOL_BAR_HANDLER(SpeedItem9)
CORVANE_TOOL_BAR_HANDLER(SpeedItem13)
CORVANE_TOOL_BAR_HANDLER(SpeedItem14)
CORVANE_TOOL_BAR_HANDLER(SpeedItem10)
CORVANE_TOOL_BAR_HANDLER(SpeedItem11)
CORVANE_TOOL_BAR_HANDLER(SpeedItem12)
#undef CORVANE_TOOL_BAR_HANDLER
