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
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace

void ShowCurrentException() {
  static bool Showing = false;
  const std::string Message = CurrentMessage();
  if (Showing) {
    std::fprintf(stderr, "%s\n", Message.c_str());
    return;
  }
  QScopedValueRollback<bool> Busy(Showing, true);
  try {
    MessageDlg(Message, mtError, {mbOK});
  } catch (...) {
    std::fprintf(stderr, "%s\n", Message.c_str());
  }
}
