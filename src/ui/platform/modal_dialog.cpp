#include "modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

int ExecModal(QDialog& Dialog) {
  const QPointer<QWidget> Before = QApplication::activeWindow();
  const int Result = Dialog.exec();
  if (Before != nullptr && Before->isVisible() && !Before->isActiveWindow()) {
    Before->activateWindow();               // the window system's side
    QApplication::setActiveWindow(Before);  // the focus events, now: no enter or exit
  }
  return Result;
}

void CentreOnScreen(QWidget* Dialog) {
  const QScreen* Screen = Dialog->screen();
  if (Screen == nullptr) return;
  QRect Frame = Dialog->frameGeometry();
  Frame.moveCenter(Screen->availableGeometry().center());
  Dialog->move(Frame.topLeft());
}
