/*
 * Runs a dialog in its own event loop and then hands activation back; also centres a widget's
 * frame on its screen.
 */
#include "modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

int ExecModal(QDialog& dialog) {
  // Becomes null if that window is destroyed while the dialog runs.
  const QPointer<QWidget> before = QApplication::activeWindow();
  const int result = dialog.exec();
  if (before != nullptr && before->isVisible() && !before->isActiveWindow()) {
    before->activateWindow();               // the window system's side
    QApplication::setActiveWindow(before);  // the focus events, now: no enter or exit
  }
  return result;
}

void CentreOnScreen(QWidget* dialog) {
  const QScreen* screen = dialog->screen();
  if (screen == nullptr) return;
  QRect frame = dialog->frameGeometry();
  // The available area leaves out space such as taskbars.
  frame.moveCenter(screen->availableGeometry().center());
  dialog->move(frame.topLeft());
}
