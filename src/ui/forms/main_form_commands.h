// The main window's command table: one row per line of the main menu, in menu order. A row
// gives the menu item (name, caption, shortcut, picture, handler) and, for a command on the
// tool bar, its tool-bar item (name, caption, handler, whether a gap stands before it). The
// tool-bar items stand in the same order as their menu items. The menu, the tool bar, their
// event binding and their enabling (TMainForm::EnableCommands) are all made from this table.
#ifndef CORVANE_UI_FORMS_MAIN_FORM_COMMANDS_H_
#define CORVANE_UI_FORMS_MAIN_FORM_COMMANDS_H_

#include <span>

#include "main_form.h"

using TFormHandler = void (TMainForm::*)(TObject* Sender);

struct TToolBarCommand {
  TSpeedItem* TMainForm::*item = nullptr;  // nullptr: the command has no tool-bar item
  const char* Name = nullptr;
  const char* Caption = nullptr;  // also the hint, followed by "|"
  TFormHandler OnClick = nullptr;
  bool gap_before = false;  // a gap separates it from the item before
};

struct TMainFormCommand {
  QMenu* TMainForm::*menu;
  TMenuItem* TMainForm::*item;
  const char* Name;
  const char* Caption = nullptr;  // nullptr: a separator line
  TFormHandler OnClick = nullptr;
  int picture = -1;                // an index of ToolbarPicture; -1: none
  const char* shortcut = nullptr;  // in portable text ("Ctrl+O")
  TToolBarCommand button = {};
};

// The menus on the menu bar, left to right.
struct TMainFormMenu {
  QMenu* TMainForm::*menu;
  const char* Name;
  const char* Caption;
};

std::span<const TMainFormMenu> MainFormMenus();
std::span<const TMainFormCommand> MainFormCommands();

#endif  // CORVANE_UI_FORMS_MAIN_FORM_COMMANDS_H_
