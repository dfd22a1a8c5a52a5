#include "cursors.h"

#include <map>

#include "hand_cursor.h"

namespace {

// Never destroyed: cursors must not outlive the application, the table may.
std::map<TCursor, QCursor>& Table() {
  static auto* instance = new std::map<TCursor, QCursor>;
  return *instance;
}

}  // namespace

QCursor ScreenCursor(TCursor index) {
  const auto found = Table().find(index);
  return found != Table().end() ? found->second : QCursor(Qt::ArrowCursor);
}

void SetScreenCursor(TCursor index, const QCursor& cursor) { Table()[index] = cursor; }

std::optional<QCursor> ProgramCursor(std::string_view name) {
  if (name == "HAND") return MakeHandCursor();
  return std::nullopt;
}
