#include "toolbar_images.h"

#include <QCoreApplication>
#include <QString>
#include <map>
#include <string>

// The resources of a static library must be registered by name.
static void InitFormsIcons() { Q_INIT_RESOURCE(forms_icons); }

namespace {

const char* PictureFile(int index) {
  switch (index) {
    case 0:
      return "new";
    case 1:
      return "open";
    case 2:
      return "save";
    case 4:
      return "undo";
    case 6:
      return "cut";
    case 7:
      return "copy";
    case 8:
      return "paste";
    case 30:
      return "remove_variable";
    case 47:
      return "add_page";
    case 48:
      return "remove_page";
    case 49:
      return "build_page";
    case 50:
      return "export_page";
    case 51:
      return "add_variable";
    default:
      return nullptr;
  }
}

// One icon per picture, shared by every caller: its SVG is parsed once, and the menu and the
// tool bar share its drawn pixmaps. The icons are dropped when the application object goes,
// before the icon engines it loaded.
std::map<std::string, QIcon>& IconCache() {
  static auto* cache = new std::map<std::string, QIcon>;
  return *cache;
}

void ClearIconCache() { IconCache().clear(); }

QIcon IconResource(const char* name) {
  static const bool kRegistered = (InitFormsIcons(), true);
  (void)kRegistered;
  if (IconCache().empty()) qAddPostRoutine(ClearIconCache);
  QIcon& icon = IconCache()[name];
  if (icon.isNull()) icon = QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
  return icon;
}

}  // namespace

QIcon ToolbarPicture(int index) {
  const char* name = PictureFile(index);
  return name != nullptr ? IconResource(name) : QIcon();
}

QIcon ProgramIcon() { return IconResource("corvane"); }
