// The clipboard's text, as bytes (qt_text.h).
#ifndef CORVANE_UI_PLATFORM_CLIPBOARD_H_
#define CORVANE_UI_PLATFORM_CLIPBOARD_H_

#include <string>
#include <string_view>

// The clipboard's text; empty when it holds none.
std::string ClipboardText();
void SetClipboardText(std::string_view Text);

#endif  // CORVANE_UI_PLATFORM_CLIPBOARD_H_
