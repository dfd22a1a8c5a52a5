// List box and drop-down list: click events for the user's selections only, ItemIndex -1 for
// none, case-blind search.
#include <QAbstractItemView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "list_controls.h"

using namespace std::string_literals;

// The default handlers set in init count clicks for both lists. Changes by the program must leave
// the counters at 0, while changes by mouse or key must raise them by exactly one.
class ListControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }
  void ListBoxProgramChangesFireNothing();
  void ListBoxUserSelectionFires();
  void ComboBoxProgramChangesFireNothing();
  void ComboBoxUserSelectionFires();
  void ItemsAreBytes();

 private:
  std::unique_ptr<QWidget> window_;
  TListBox* FList = nullptr;
  TComboBox* combo_ = nullptr;
  int list_clicks_ = 0;
  int combo_clicks_ = 0;
};

void ListControlsTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  combo_ = new TComboBox;
  FList = new TListBox;
  layout->addWidget(combo_);
  layout->addWidget(FList);
  // The names share their beginnings, so the search test can tell a whole match from a partial
  // one.
  for (const char* name : {"A", "A1", "AB"}) {
    FList->AddItem(name);
    combo_->AddItem(name);
  }
  // QtTest uses one object for all tests, so counts from the one before must be dropped here.
  list_clicks_ = combo_clicks_ = 0;
  FList->OnClick = [this](TObject* Sender) {
    QCOMPARE(Sender, static_cast<TObject*>(FList));
    ++list_clicks_;
  };
  combo_->OnClick = [this](TObject*) { ++combo_clicks_; };
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ListControlsTest::ListBoxProgramChangesFireNothing() {
  QCOMPARE(FList->ItemIndex(), -1);  // adding selects nothing
  FList->SetItemIndex(1);
  QCOMPARE(FList->ItemIndex(), 1);
  FList->SetItemIndex(-1);
  QCOMPARE(FList->ItemIndex(), -1);
  FList->SetItemIndex(2);
  // Cleared while item 2 is selected: the index must fall back to -1 and not point at an item that
  // is gone.
  FList->ClearItems();
  QCOMPARE(FList->ItemIndex(), -1);
  QCOMPARE(FList->ItemCount(), 0);
  FList->AddItem("X");
  FList->SetItemIndex(5);  // out of range: none
  QCOMPARE(FList->ItemIndex(), -1);
  // Taking the focus makes an item current, not selected.
  FList->setFocus(Qt::TabFocusReason);
  QCOMPARE(FList->ItemIndex(), -1);
  // Covers every step above, since the counter is not reset in between.
  QCOMPARE(list_clicks_, 0);
}

void ListControlsTest::ListBoxUserSelectionFires() {
  QWidget* view = FList->viewport();
  auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
    // Item rectangles are in the viewport's coordinates, and the viewport is what receives the
    // mouse.
    QTest::mouseClick(view, Qt::LeftButton, keys, FList->visualItemRect(FList->item(row)).center());
  };
  // -2 is neither an item nor "none", so it shows whether the handler ran at all.
  int index_in_handler = -2;
  FList->OnClick = [&](TObject*) {
    ++list_clicks_;
    index_in_handler = FList->ItemIndex();
  };
  click(1);
  QCOMPARE(list_clicks_, 1);
  // ItemIndex already gives the new item while OnClick runs, so a handler may rely on it.
  QCOMPARE(index_in_handler, 1);
  click(1);  // the same item again: no change
  QCOMPARE(list_clicks_, 1);
  QTest::keyClick(FList, Qt::Key_Down);
  QCOMPARE(list_clicks_, 2);
  QCOMPARE(index_in_handler, 2);
  click(2, Qt::ControlModifier);  // would deselect: the selection stays
  QCOMPARE(FList->ItemIndex(), 2);
  QVERIFY(FList->item(2)->isSelected());
  // A click below the last item selects nothing else and takes nothing away.
  const QPoint below(5, FList->visualItemRect(FList->item(2)).bottom() + 5);
  // Makes sure there is empty space below the items; outside the view the click would prove
  // nothing.
  QVERIFY(view->rect().contains(below));
  QTest::mouseClick(view, Qt::LeftButton, {}, below);
  QCOMPARE(FList->ItemIndex(), 2);
  QCOMPARE(list_clicks_, 2);
}

void ListControlsTest::ComboBoxProgramChangesFireNothing() {
  // A plain QComboBox makes the first item added to an empty list current, so -1 has to be kept on
  // purpose.
  QCOMPARE(combo_->ItemIndex(), -1);  // adding selects nothing, not even the first item
  combo_->SetItemIndex(2);
  QCOMPARE(combo_->ItemIndex(), 2);
  combo_->SetItemIndex(-1);
  QCOMPARE(combo_->ItemIndex(), -1);
  combo_->SetItemIndex(1);
  combo_->ClearItems();
  QCOMPARE(combo_->ItemIndex(), -1);
  // The same rule after clearing: the first item of a refilled list is not selected either.
  combo_->AddItem("ONLY");
  QCOMPARE(combo_->ItemIndex(), -1);
  QCOMPARE(combo_clicks_, 0);
  QVERIFY(!combo_->isEditable());
}

void ListControlsTest::ComboBoxUserSelectionFires() {
  combo_->SetItemIndex(0);
  int index_in_handler = -2;
  combo_->OnClick = [&](TObject*) {
    ++combo_clicks_;
    index_in_handler = combo_->ItemIndex();
  };
  combo_->setFocus();
  // From item 0, Down goes to item 1 with the list closed, and that counts as the user's choice.
  QTest::keyClick(combo_, Qt::Key_Down);
  QCOMPARE(combo_clicks_, 1);
  QCOMPARE(index_in_handler, 1);
  // Choosing from the open list.
  combo_->showPopup();
  QAbstractItemView* popup = combo_->view();
  QTRY_VERIFY(popup->isVisible());
  const QRect row = popup->visualRect(popup->model()->index(2, 0));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
  // Retries, as the choice may be reported only after the popup has handled the release.
  QTRY_COMPARE(combo_clicks_, 2);
  QCOMPARE(index_in_handler, 2);
}

void ListControlsTest::ItemsAreBytes() {
  // A lone byte E9 is not valid UTF-8, so getting it back unchanged shows that no decoding loses
  // it. The new item is number 3, after the three from init.
  FList->AddItem("MY PAGE\xE9");
  combo_->AddItem("MY PAGE\xE9");
  QCOMPARE(FList->ItemText(3), "MY PAGE\xE9"s);
  QCOMPARE(combo_->ItemText(3), "MY PAGE\xE9"s);
  // An index past the end gives an empty text.
  QCOMPARE(FList->ItemText(9), ""s);
  QCOMPARE(combo_->IndexOfItem("ab"), 2);
  QCOMPARE(FList->IndexOfItem("a1"), 1);
  // "B" is only a part of "AB", and the search compares whole items, so the result is -1.
  QCOMPARE(FList->IndexOfItem("B"), -1);
  QCOMPARE(combo_->IndexOfItem("my page\xE9"), 3);
}

QTEST_MAIN(ListControlsTest)
#include "platform_list_controls_test.moc"
