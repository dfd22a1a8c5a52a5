// Colours as numbers: 0x00BBGGRR (red in the low byte), as form descriptions store them.
#ifndef CORVANE_UI_PLATFORM_COLORS_H_
#define CORVANE_UI_PLATFORM_COLORS_H_

#include <QColor>
#include <cstdint>

using TColor = int32_t;
constexpr TColor clBlue = 0xFF0000;

inline QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

#endif  // CORVANE_UI_PLATFORM_COLORS_H_
