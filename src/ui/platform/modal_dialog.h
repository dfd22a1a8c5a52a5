// Running a dialog modally.
//
// ExecModal(Dialog) shows Dialog modally and returns its result (QDialog::exec). When it has
// closed, the window that was active before it is made the active window again at once, as the
// window system does a moment later. So a focus move that the program makes right after the
// dialog (a box taking the focus after its browse dialog, a command moving the focus after a
// question) is a move between controls of that window: the old control's exit event fires,
// then the new control's enter. The dialog itself moves no enter or exit.
//
// CentreOnScreen(Dialog) centres Dialog's frame on the screen it is shown on (none: it stays).
#ifndef CORVANE_UI_PLATFORM_MODAL_DIALOG_H_
#define CORVANE_UI_PLATFORM_MODAL_DIALOG_H_

class QDialog;
class QWidget;

int ExecModal(QDialog& dialog);
void CentreOnScreen(QWidget* dialog);

#endif  // CORVANE_UI_PLATFORM_MODAL_DIALOG_H_
