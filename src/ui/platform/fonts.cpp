#include "fonts.h"

#include <QFontDatabase>

#include "qt_text.h"

QFont FontOf(std::string_view Name, int PixelHeight, bool Bold) {
  QFont Font;
  if (Name == "MS Sans Serif") {
    Font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else if (Name == "Courier New") {
    Font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else {
    Font = QFont(ToQString(Name));
  }
  Font.setPixelSize(PixelHeight);
  Font.setBold(Bold);
  return Font;
}
