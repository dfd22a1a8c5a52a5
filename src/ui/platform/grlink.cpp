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
  setTextFormat(Qt::PlainText);
  if (const auto Hand = ProgramCursor("HAND")) SetScreenCursor(kHandCursor, *Hand);
  SetCursor(kHandCursor);
  SetFontColor(clBlue);
  QFont Underlined = font();
  Underlined.setBold(false);
  Underlined.setItalic(false);
  Underlined.setStrikeOut(false);
  Underlined.setUnderline(true);
  setFont(Underlined);

  FLinkMenu = new QMenu(this);
  FLinkMenu->setObjectName("LinkMenu");
  FCopyItem = new QAction("Copy", FLinkMenu);
  FCopyItem->setObjectName("CopyItem");
  connect(FCopyItem, &QAction::triggered, this, [this] { CopyItemClick(this); });
  FLinkMenu->addAction(FCopyItem);
}

TGrlink::~TGrlink() { delete FLinkMenu; }

std::string TGrlink::Caption() const { return FromQString(text()); }
void TGrlink::SetCaption(std::string_view Caption) { setText(ToQString(Caption)); }

TColor TGrlink::FontColor() const {
  return FromQColor(palette().color(QPalette::Active, QPalette::WindowText));
}

void TGrlink::SetFontColor(TColor Color) {
  QPalette Colors = palette();
  Colors.setColor(QPalette::Active, QPalette::WindowText, ToQColor(Color));
  Colors.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(Color));
  setPalette(Colors);
}

void TGrlink::SetCursor(TCursor Index) {
  FCursor = Index;
  setCursor(ScreenCursor(Index));
}

void TGrlink::OpenLink() {
  Fire(OnClick, this);
  const std::string Link = Trim(URL).empty() ? Caption() : URL;
  if (Trim(Link).empty()) return;
  ShellOpen(Link);
}

void TGrlink::PressColor(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    FSavedColor = FontColor();
    SetFontColor(ActiveColor);
  }
  Fire(OnMouseDown, this, Button, Shift, X, Y);
}

void TGrlink::ReleaseColor(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) SetFontColor(FSavedColor);
  Fire(OnMouseUp, this, Button, Shift, X, Y);
}

void TGrlink::CopyItemClick(TObject*) { SetClipboardText(Caption()); }

void TGrlink::mousePressEvent(QMouseEvent* Event) {
  QLabel::mousePressEvent(Event);
  if (Event->button() == Qt::LeftButton) FLeftPressed = true;
  const QPoint At = Event->position().toPoint();
  PressColor(MouseButtonOf(*Event), ShiftStateOf(*Event), At.x(), At.y());
}

void TGrlink::mouseReleaseEvent(QMouseEvent* Event) {
  QLabel::mouseReleaseEvent(Event);
  const QPoint At = Event->position().toPoint();
  if (Event->button() == Qt::LeftButton) {
    const bool Clicked = FLeftPressed && rect().contains(At);
    FLeftPressed = false;
    if (Clicked) OpenLink();
  }
  ReleaseColor(MouseButtonOf(*Event), ShiftStateOf(*Event), At.x(), At.y());
}

void TGrlink::mouseDoubleClickEvent(QMouseEvent* Event) {
  mousePressEvent(Event);
  FLeftPressed = false;  // its release is no click
}

void TGrlink::contextMenuEvent(QContextMenuEvent* Event) {
  FLinkMenu->popup(Event->globalPos());
  Event->accept();
}
