// Putting text on the clipboard, as bytes (qt_text.h).
#ifndef CORVANE_UI_PLATFORM_CLIPBOARD_H_
#define CORVANE_UI_PLATFORM_CLIPBOARD_H_

#include <string_view>

void SetClipboardText(std::string_view text);

#endif  // CORVANE_UI_PLATFORM_CLIPBOARD_H_
