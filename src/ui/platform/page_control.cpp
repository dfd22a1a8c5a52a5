#include "page_control.h"

#include <QScopedValueRollback>

#include "qt_text.h"

void TTabSheet::hideEvent(QHideEvent* Event) {
  FHidden = true;
  QWidget::hideEvent(Event);
}

void TTabSheet::showEvent(QShowEvent* Event) {
  FHidden = false;
  // Qt gives a page that is switched to the control that last had the focus on it; without
  // that memory it takes the page's first control.
  QWidget* Remembered = focusWidget();
  if (Remembered != nullptr && Remembered != window()->focusWidget()) Remembered->clearFocus();
  QWidget::showEvent(Event);
}

bool TTabSheet::focusNextPrevChild(bool Next) {
  // Qt asks a widget being hidden to pass its focus on; the page control's layout then moves
  // it to the page shown, so the first step is left out.
  if (FHidden) return true;
  return QWidget::focusNextPrevChild(Next);
}

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setTabPosition(QTabWidget::South);
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!FProgramChange) Fire(OnChange, this);
  });
}

void TPageControl::AddSheet(TTabSheet* Sheet, std::string_view Caption) {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  addTab(Sheet, ToQString(Caption));
}

TTabSheet* TPageControl::ActivePage() const { return qobject_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* Sheet) {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  setCurrentWidget(Sheet);
}

int32_t TPageControl::ActivePageIndex() const { return currentIndex(); }

void TPageControl::SetActivePageIndex(int32_t Index) {
  QScopedValueRollback<bool> Program(FProgramChange, true);
  setCurrentIndex(Index);
}
