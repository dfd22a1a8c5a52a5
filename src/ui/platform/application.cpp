/*
 * Ties the global pointer to the object's lifetime and stops exceptions at event delivery.
 */
#include "application.h"

#include "handler_guard.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Application = this;
}

TApplication::~TApplication() {
  // Another instance may have taken the pointer since; it is then left alone.
  if (Application == this) Application = nullptr;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
  }
  return true;
}
