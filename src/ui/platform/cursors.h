// The screen cursor table and the program's own cursors.
//
// The table maps cursor numbers to QCursors. A number that was registered with SetScreenCursor
// gives that cursor (a later registration replaces it); any other number, crDefault among
// them, gives the arrow. The table lives for the whole run.
#ifndef CORVANE_UI_PLATFORM_CURSORS_H_
#define CORVANE_UI_PLATFORM_CURSORS_H_

#include <QCursor>
#include <cstdint>
#include <optional>
#include <string_view>

using TCursor = int16_t;
constexpr TCursor crDefault = 0;

QCursor ScreenCursor(TCursor index);
void SetScreenCursor(TCursor index, const QCursor& cursor);

// The program's own cursor of that name: "HAND", a 32 x 32 two-colour hand with the index
// finger pointing up, hot spot (5, 0) at the fingertip. None for another name.
std::optional<QCursor> ProgramCursor(std::string_view name);

#endif  // CORVANE_UI_PLATFORM_CURSORS_H_
