#include "cursors.h"

#include <map>

#include "hand_cursor.h"

namespace {

// Never destroyed: cursors must not outlive the application, the table may.
std::map<TCursor, QCursor>& Table() {
  static auto* Instance = new std::map<TCursor, QCursor>;
  return *Instance;
}

Qt::CursorShape StandardShape(TCursor Index) {
  switch (Index) {
    case crIBeam:
      return Qt::IBeamCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

QCursor ScreenCursor(TCursor Index) {
  const auto Found = Table().find(Index);
  return Found != Table().end() ? Found->second : QCursor(StandardShape(Index));
}

void SetScreenCursor(TCursor Index, const QCursor& Cursor) { Table()[Index] = Cursor; }

std::optional<QCursor> ProgramCursor(std::string_view Name) {
  if (Name == "HAND") return MakeHandCursor();
  return std::nullopt;
}
