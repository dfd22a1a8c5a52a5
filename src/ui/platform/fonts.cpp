/*
 * Chooses the font first and sets size and weight last, so the system fonts lose their own size
 * and weight as well.
 */
#include "fonts.h"

#include <QFontDatabase>

#include "qt_text.h"

QFont FontOf(std::string_view name, int pixel_height, bool bold) {
  QFont font;
  if (name == "MS Sans Serif") {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else if (name == "Courier New") {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else {
    font = QFont(ToQString(name));
  }
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  return font;
}
