// The picture list that the main menu and the tool bar share, and the program's icon.
//
// ToolbarPicture(Index) is picture Index of the list (0 to 51). The commands use 0 (new), 1
// (open), 2 (save), 4 (undo), 6 (cut), 7 (copy), 8 (paste), 30 (remove variable), 47 (add
// page), 48 (remove page), 49 (build page), 50 (export page) and 51 (add variable); every other
// index, and one outside the list, is an empty picture. The pictures are SVG resources, drawn
// at 16 x 16 and sharp at any scale; a disabled command's picture is drawn greyed by Qt.
#ifndef CORVANE_UI_FORMS_TOOLBAR_IMAGES_H_
#define CORVANE_UI_FORMS_TOOLBAR_IMAGES_H_

#include <QIcon>

QIcon ToolbarPicture(int index);

// The program's icon (also the about dialog's picture).
QIcon ProgramIcon();

#endif  // CORVANE_UI_FORMS_TOOLBAR_IMAGES_H_
