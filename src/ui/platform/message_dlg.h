// Modal message boxes of three kinds with a set of buttons.
//
// MessageDlg shows Msg (as plain text) in a modal QMessageBox captioned "Error", "Information"
// or "Confirm" with the matching icon, and the given buttons in the given order. The default
// button (Enter) is OK when offered, else Yes, else none. Esc and the close box answer Cancel
// when offered, else No, else OK; with none of the three they answer mrCancel without a button.
// Returns the answer; the window that was active is active again (modal_dialog.h). Each
// button's objectName is its caption ("OK", "Cancel", "Yes", "No", "Abort", "Retry",
// "Ignore"), and the box's is "MessageDlg", so a test can find the box through
// QApplication::activeModalWidget() and press a button by name.
#ifndef CORVANE_UI_PLATFORM_MESSAGE_DLG_H_
#define CORVANE_UI_PLATFORM_MESSAGE_DLG_H_

#include <cstdint>
#include <initializer_list>
#include <string>

#include "modal_result.h"

enum TMsgDlgType : uint8_t { mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : uint8_t { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

TModalResult MessageDlg(const std::string& msg, TMsgDlgType dlg_type,
                        std::initializer_list<TMsgDlgBtn> buttons);

// The caption of a box of DlgType ("Error", "Information", "Confirm").
const char* MessageDlgCaption(TMsgDlgType dlg_type);

#endif  // CORVANE_UI_PLATFORM_MESSAGE_DLG_H_
