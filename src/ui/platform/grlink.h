// TGrlink: a label that shows a link and opens it through the shell when clicked.
//
// The label is blue and underlined under the "HAND" cursor (registered in the screen cursor
// table as number 5 by every new label, replacing what was there, and the label's Cursor).
// Its context menu holds one item, "Copy", which puts the caption (not URL) on the clipboard.
//
// A left click (press and release on the label) runs OpenLink: OnClick fires when bound; then
// the link is URL when URL, trimmed of characters <= 32, is not empty, else the caption; a link
// that is blank once trimmed opens nothing, any other is handed to ShellOpen as it is
// (untrimmed). While the left button is held the text takes ActiveColor: PressColor saves the
// font colour and sets ActiveColor on a left press, ReleaseColor restores it on the left
// release, also when the release happens outside the label. On the release the click comes
// first, so the link opens while ActiveColor shows. The second press of a double click is a
// press without a click: the link opens once. Other buttons change no colour. URL and
// ActiveColor are plain values: setting them changes nothing else.
#ifndef CORVANE_UI_PLATFORM_GRLINK_H_
#define CORVANE_UI_PLATFORM_GRLINK_H_

#include <QLabel>
#include <string>
#include <string_view>

#include "colors.h"
#include "control_events.h"
#include "cursors.h"

class QAction;
class QMenu;

class TGrlink : public TControlEvents<QLabel> {
  Q_OBJECT

 public:
  explicit TGrlink(QWidget* Parent = nullptr);
  ~TGrlink() override;

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  TColor FontColor() const;
  void SetFontColor(TColor color);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor index);
  QMenu* PopupMenu() const { return FLinkMenu; }

  // The label's handlers: the click, mouse-down and mouse-up handling (each passes on to the
  // label's own events) and the "Copy" item's click.
  void OpenLink();
  void PressColor(TMouseButton button, TShiftState shift, int x, int y);
  void ReleaseColor(TMouseButton button, TShiftState shift, int x, int y);
  void CopyItemClick(TObject* Sender);

  std::string URL;
  TColor ActiveColor = 8388736;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The click, then ReleaseColor, which fires OnMouseUp.
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TColor FSavedColor = 0;
  QMenu* FLinkMenu;
  QAction* FCopyItem;
  TCursor cursor_ = crDefault;
  bool left_pressed_ = false;  // a left press on the label awaits its release
};

#endif  // CORVANE_UI_PLATFORM_GRLINK_H_
