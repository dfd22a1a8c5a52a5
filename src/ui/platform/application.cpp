#include "application.h"

#include "handler_guard.h"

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
  } catch (...) {
    ShowCurrentException();
  }
  return true;
}
