#include "toolbar_images.h"

#include <QString>

// The resources of a static library must be registered by name.
static void InitFormsIcons() { Q_INIT_RESOURCE(forms_icons); }

namespace {

const char* PictureFile(int Index) {
  switch (Index) {
    case 0: return "new";
    case 1: return "open";
    case 2: return "save";
    case 4: return "undo";
    case 6: return "cut";
    case 7: return "copy";
    case 8: return "paste";
    case 30: return "remove_variable";
    case 47: return "add_page";
    case 48: return "remove_page";
    case 49: return "build_page";
    case 50: return "export_page";
    case 51: return "add_variable";
    default: return nullptr;
  }
}

QIcon IconResource(const char* Name) {
  static const bool Registered = (InitFormsIcons(), true);
  (void)Registered;
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(Name)));
}

}  // namespace

QIcon ToolbarPicture(int Index) {
  const char* Name = PictureFile(Index);
  return Name != nullptr ? IconResource(Name) : QIcon();
}

QIcon ProgramIcon() { return IconResource("corvane"); }
