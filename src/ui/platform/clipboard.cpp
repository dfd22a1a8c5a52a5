#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt_text.h"

std::string ClipboardText() { return FromQString(QGuiApplication::clipboard()->text()); }

void SetClipboardText(std::string_view Text) {
  QGuiApplication::clipboard()->setText(ToQString(Text));
}
