/*
 * Rethrows the exception in flight to get its text, then shows it in a box, or on standard error
 * if a box is already up or itself throws.
 */
#include "handler_guard.h"

#include <QScopedValueRollback>
#include <cstdio>
#include <exception>
#include <string>

#include "message_dlg.h"

namespace {

std::string CurrentMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace

void ShowCurrentException() {
  static bool showing = false;
  const std::string message = CurrentMessage();
  if (showing) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return;
  }
  // Stays set while the box runs its event loop, where further handlers can fail.
  QScopedValueRollback<bool> busy(showing, true);
  try {
    MessageDlg(message, mtError, {mbOK});
  } catch (...) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}
