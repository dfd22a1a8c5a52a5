// Where the program's handlers meet Qt's event dispatch: no exception crosses Qt's code.
//
// RunHandler runs Handler. An exception that leaves it ends there: it is shown in the "Error"
// message box with its message (what(), or "Unknown exception" for one that is no
// std::exception), and RunHandler returns false; true when Handler returned. While such a box
// is showing, a further exception is written to standard error instead of stacking boxes.
//
// Every event of the controls fires through it (Fire, control_events.h), and so do the forms'
// own Qt event overrides and the controls' browse buttons. The application's notify
// (application.h) stays as the last guard.
#ifndef CORVANE_UI_PLATFORM_HANDLER_GUARD_H_
#define CORVANE_UI_PLATFORM_HANDLER_GUARD_H_

// Shows the exception being handled; call it inside a catch block only.
void ShowCurrentException();

template <class THandler>
bool RunHandler(THandler&& handler) {
  try {
    handler();
    return true;
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}

#endif  // CORVANE_UI_PLATFORM_HANDLER_GUARD_H_
