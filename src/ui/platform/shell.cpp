#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <utility>

#include "qt_text.h"

namespace {

TShellOpenHook& Hook() {
  static TShellOpenHook Instance;
  return Instance;
}

bool IsAsciiLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

// A scheme of one letter is a drive letter of a name written elsewhere, not a URL.
bool HasUrlScheme(std::string_view Link) {
  const size_t Colon = Link.find(':');
  if (Colon == std::string_view::npos || Colon < 2 || !IsAsciiLetter(Link[0])) return false;
  for (size_t I = 1; I < Colon; ++I) {
    const char C = Link[I];
    if (!IsAsciiLetter(C) && !(C >= '0' && C <= '9') && C != '+' && C != '-' && C != '.')
      return false;
  }
  return true;
}

}  // namespace

QUrl ShellUrl(std::string_view Link) {
  if (HasUrlScheme(Link)) return QUrl(ToQString(Link), QUrl::TolerantMode);
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(ToQString(Link)));
}

void ShellOpen(const std::string& Link) {
  if (Hook()) {
    Hook()(Link);
    return;
  }
  QDesktopServices::openUrl(ShellUrl(Link));
}

TShellOpenHook SetShellOpenHook(TShellOpenHook NewHook) {
  return std::exchange(Hook(), std::move(NewHook));
}
