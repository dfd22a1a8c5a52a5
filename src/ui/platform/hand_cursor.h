// The program's "HAND" cursor: 32 x 32, two colours, hot spot (5, 0). Needs a QGuiApplication.
#ifndef CORVANE_UI_PLATFORM_HAND_CURSOR_H_
#define CORVANE_UI_PLATFORM_HAND_CURSOR_H_

#include <QCursor>

QCursor MakeHandCursor();

#endif  // CORVANE_UI_PLATFORM_HAND_CURSOR_H_
