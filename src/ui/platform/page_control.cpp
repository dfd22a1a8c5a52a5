#include "page_control.h"

#include <QScopedValueRollback>

#include "qt_text.h"

void TTabSheet::hideEvent(QHideEvent* event) {
  hidden_ = true;
  QWidget::hideEvent(event);
}

void TTabSheet::showEvent(QShowEvent* event) {
  hidden_ = false;
  // Qt gives a page that is switched to the control that last had the focus on it; without
  // that memory it takes the page's first control.
  QWidget* remembered = focusWidget();
  if (remembered != nullptr && remembered != window()->focusWidget()) remembered->clearFocus();
  QWidget::showEvent(event);
}

bool TTabSheet::focusNextPrevChild(bool next) {
  // Qt asks a widget being hidden to pass its focus on; the page control's layout then moves
  // it to the page shown, so the first step is left out.
  if (hidden_) return true;
  return QWidget::focusNextPrevChild(next);
}

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setTabPosition(QTabWidget::South);
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!program_change_) Fire(OnChange, this);
  });
}

void TPageControl::AddSheet(TTabSheet* sheet, std::string_view caption) {
  QScopedValueRollback<bool> program(program_change_, true);
  addTab(sheet, ToQString(caption));
}

TTabSheet* TPageControl::ActivePage() const { return qobject_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* sheet) {
  QScopedValueRollback<bool> program(program_change_, true);
  setCurrentWidget(sheet);
}

int32_t TPageControl::ActivePageIndex() const { return currentIndex(); }

void TPageControl::SetActivePageIndex(int32_t index) {
  QScopedValueRollback<bool> program(program_change_, true);
  setCurrentIndex(index);
}
