#include "application.h"

#include <QScopedValueRollback>
#include <cstdio>

#include "message_dlg.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
  Application = this;
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception& E) {
    ShowException(&E);
  } catch (...) {
    ShowException(nullptr);
  }
  return true;
}

void TApplication::ShowException(const std::exception* E) {
  const std::string Message = E != nullptr ? E->what() : "Unknown exception";
  if (FShowingException) {
    std::fprintf(stderr, "%s\n", Message.c_str());
    return;
  }
  QScopedValueRollback<bool> Showing(FShowingException, true);
  MessageDlg(Message, mtError, {mbOK});
}
