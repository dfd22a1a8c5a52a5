/*
 * Turns a QLabel's raw mouse events into link behaviour. The event overrides track whether a left
 * press awaits its release and pass on to OpenLink, PressColor and ReleaseColor, which do the work
 * and fire the label's events. The colour saved on a press is shared state that the matching
 * release puts back.
 */
#include "grlink.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "clipboard.h"
#include "qt_text.h"
#include "shell.h"
#include "text.h"

namespace {

constexpr TCursor kHandCursor = 5;

}  // namespace

TGrlink::TGrlink(QWidget* Parent) : TControlEvents(Parent) {
  // Keeps QLabel from detecting rich text, so a caption with markup shows as typed.
  setTextFormat(Qt::PlainText);
  // Registration has to precede SetCursor, which looks the cursor up once; otherwise the first
  // label would get the arrow.
  if (const auto hand = ProgramCursor("HAND")) SetScreenCursor(kHandCursor, *hand);
  SetCursor(kHandCursor);
  SetFontColor(clBlue);
  QFont underlined = font();
  underlined.setBold(false);
  underlined.setItalic(false);
  underlined.setStrikeOut(false);
  underlined.setUnderline(true);
  setFont(underlined);

  FLinkMenu = new QMenu(this);
  FLinkMenu->setObjectName("LinkMenu");
  FCopyItem = new QAction("Copy", FLinkMenu);
  FCopyItem->setObjectName("CopyItem");
  connect(FCopyItem, &QAction::triggered, this, [this] { CopyItemClick(this); });
  FLinkMenu->addAction(FCopyItem);
}

// Deleting a child takes it off its parent's list, so the base destructor does not delete the menu
// again. The menu owns FCopyItem.
TGrlink::~TGrlink() { delete FLinkMenu; }

std::string TGrlink::Caption() const { return FromQString(text()); }
void TGrlink::SetCaption(std::string_view caption) { setText(ToQString(caption)); }

TColor TGrlink::FontColor() const {
  return FromQColor(palette().color(QPalette::Active, QPalette::WindowText));
}

void TGrlink::SetFontColor(TColor color) {
  QPalette colors = palette();
  // Both groups are set so that the link keeps its colour when the window is inactive; the
  // disabled colour stays as it was.
  colors.setColor(QPalette::Active, QPalette::WindowText, ToQColor(color));
  colors.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(color));
  setPalette(colors);
}

void TGrlink::SetCursor(TCursor index) {
  cursor_ = index;
  setCursor(ScreenCursor(index));
}

void TGrlink::OpenLink() {
  // The result is ignored: the link opens even when the handler failed.
  Fire(OnClick, this);
  const std::string link = Trim(URL).empty() ? Caption() : URL;
  if (Trim(link).empty()) return;
  ShellOpen(link);
}

void TGrlink::PressColor(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    // Presses and releases must alternate: a second left press before the release would save
    // ActiveColor as the font colour.
    FSavedColor = FontColor();
    SetFontColor(ActiveColor);
  }
  Fire(OnMouseDown, this, button, shift, x, y);
}

void TGrlink::ReleaseColor(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) SetFontColor(FSavedColor);
  Fire(OnMouseUp, this, button, shift, x, y);
}

void TGrlink::CopyItemClick(TObject*) { SetClipboardText(Caption()); }

void TGrlink::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) left_pressed_ = true;
  const QPoint at = event->position().toPoint();
  PressColor(MouseButtonOf(*event), ShiftStateOf(*event), at.x(), at.y());
}

void TGrlink::mouseReleaseEvent(QMouseEvent* event) {
  // Past the mixin on purpose: the link fires its mouse-up event itself, after the click.
  QLabel::mouseReleaseEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // Qt sends the release here even when the pointer has left the label, hence the rectangle
    // test. The flag is cleared before OpenLink runs handlers, so they find no pending press.
    const bool clicked = left_pressed_ && rect().contains(at);
    left_pressed_ = false;
    if (clicked) OpenLink();
  }
  ReleaseColor(MouseButtonOf(*event), ShiftStateOf(*event), at.x(), at.y());
}

void TGrlink::mouseDoubleClickEvent(QMouseEvent* event) {
  // Takes the whole press path so that the following release has a freshly saved colour to
  // restore.
  mousePressEvent(event);
  left_pressed_ = false;  // its release is no click
}

void TGrlink::contextMenuEvent(QContextMenuEvent* event) {
  FLinkMenu->popup(event->globalPos());
  event->accept();
}
