// The page control: a QTabWidget with its tabs at the bottom, holding tab sheets.
//
// OnChange fires after the user switched the page (a tab click, the keyboard); a switch by the
// program (SetActivePage, SetActivePageIndex, adding sheets) fires nothing. Either way the
// focus leaves a control on the page being hidden first (its exit event fires) and moves to
// the first control of the page shown, with no stop in between.
#ifndef CORVANE_UI_PLATFORM_PAGE_CONTROL_H_
#define CORVANE_UI_PLATFORM_PAGE_CONTROL_H_

#include <QTabWidget>
#include <QWidget>
#include <string_view>

#include "component.h"
#include "control_events.h"

// A page of the page control. When it is hidden with the focus on one of its controls, the
// focus goes straight to the page being shown, not first to the next control in the window's
// focus chain (which would fire that control's enter and exit on the way), and there to the
// page's first control, not to the one that last had the focus on it.
class TTabSheet : public QWidget, public TObject {
  Q_OBJECT

 public:
  explicit TTabSheet(QWidget* Parent = nullptr) : QWidget(Parent) {}

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool hidden_ = false;  // hidden; the page control places the focus
};

class TPageControl : public QTabWidget, public TObject {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* Parent = nullptr);

  // Appends Sheet with the tab caption Caption.
  void AddSheet(TTabSheet* sheet, std::string_view caption);

  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* sheet);
  int32_t ActivePageIndex() const;
  void SetActivePageIndex(int32_t index);

  TNotifyEvent OnChange;

 private:
  bool program_change_ = false;  // inside a switch the program makes
};

#endif  // CORVANE_UI_PLATFORM_PAGE_CONTROL_H_
