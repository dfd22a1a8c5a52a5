#include "cursors.h"

#include <map>

#include "hand_cursor.h"

namespace {

// Never destroyed: cursors must not outlive the application, the table may.
std::map<TCursor, QCursor>& Table() {
  static auto* Instance = new std::map<TCursor, QCursor>;
  return *Instance;
}

}  // namespace

QCursor ScreenCursor(TCursor Index) {
  const auto Found = Table().find(Index);
  return Found != Table().end() ? Found->second : QCursor(Qt::ArrowCursor);
}

void SetScreenCursor(TCursor Index, const QCursor& Cursor) { Table()[Index] = Cursor; }

std::optional<QCursor> ProgramCursor(std::string_view Name) {
  if (Name == "HAND") return MakeHandCursor();
  return std::nullopt;
}
