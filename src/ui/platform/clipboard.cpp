/*
 * Replaces the clipboard's text; the application object must already exist.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt_text.h"

void SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}
