// Fonts by the names the form descriptions use.
//
// "MS Sans Serif" is the system's UI font and "Courier New" the system's fixed-pitch font; any
// other name is asked of the font database by family. PixelHeight is the character height in
// pixels.
#ifndef CORVANE_UI_PLATFORM_FONTS_H_
#define CORVANE_UI_PLATFORM_FONTS_H_

#include <QFont>
#include <string_view>

QFont FontOf(std::string_view name, int pixel_height, bool bold = false);

#endif  // CORVANE_UI_PLATFORM_FONTS_H_
