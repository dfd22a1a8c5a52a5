// Opening a document or an address with its associated program.
//
// ShellOpen(Link): a link that begins with a URL scheme (a letter, then letters, digits, '+',
// '-' or '.', at least two characters in all, then ':') opens as that URL; anything else is a
// local file name, resolved against the current directory. It goes to
// QDesktopServices::openUrl, never through a shell command line. The result is not reported.
// The opening can be replaced (tests): SetShellOpenHook installs a function that receives the
// link instead, and returns the one it replaces; an empty hook restores the default.
#ifndef CORVANE_UI_PLATFORM_SHELL_H_
#define CORVANE_UI_PLATFORM_SHELL_H_

#include <QUrl>
#include <functional>
#include <string>
#include <string_view>

using TShellOpenHook = std::function<void(const std::string& link)>;

void ShellOpen(const std::string& link);
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);

// The URL that the default ShellOpen opens for Link.
QUrl ShellUrl(std::string_view link);

#endif  // CORVANE_UI_PLATFORM_SHELL_H_
