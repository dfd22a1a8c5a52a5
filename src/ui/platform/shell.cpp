/*
 * Sends a link either to an installed hook or to the desktop's opener, as a URL or as an absolute
 * local file name. The hook is one process-wide value that ShellOpen reads and SetShellOpenHook
 * swaps.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <utility>

#include "qt_text.h"

namespace {

TShellOpenHook& Hook() {
  static TShellOpenHook instance;
  return instance;
}

bool IsAsciiLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

// A scheme of one letter is a drive letter of a name written elsewhere, not a URL.
bool HasUrlScheme(std::string_view link) {
  const size_t colon = link.find(':');
  // "C:\x" has its colon at 1 and is a file name; "ab:x" passes. A colon at 2 or later also
  // guarantees that link[0] exists.
  if (colon == std::string_view::npos || colon < 2 || !IsAsciiLetter(link[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char c = link[i];
    if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
      return false;
  }
  return true;
}

}  // namespace

QUrl ShellUrl(std::string_view link) {
  if (HasUrlScheme(link)) return QUrl(ToQString(link), QUrl::TolerantMode);
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(ToQString(link)));
}

void ShellOpen(const std::string& link) {
  if (Hook()) {
    Hook()(link);
    return;
  }
  QDesktopServices::openUrl(ShellUrl(link));
}

TShellOpenHook SetShellOpenHook(TShellOpenHook new_hook) {
  return std::exchange(Hook(), std::move(new_hook));
}
