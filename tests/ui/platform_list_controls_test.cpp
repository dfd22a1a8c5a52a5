// List box and drop-down list: click events for the user's selections only, ItemIndex -1 for
// none, case-blind search.
#include <QAbstractItemView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "list_controls.h"

using namespace std::string_literals;

class ListControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { FWindow.reset(); }
  void ListBoxProgramChangesFireNothing();
  void ListBoxUserSelectionFires();
  void ComboBoxProgramChangesFireNothing();
  void ComboBoxUserSelectionFires();
  void ItemsAreBytes();

 private:
  std::unique_ptr<QWidget> FWindow;
  TListBox* FList = nullptr;
  TComboBox* FCombo = nullptr;
  int FListClicks = 0;
  int FComboClicks = 0;
};

void ListControlsTest::init() {
  FWindow = std::make_unique<QWidget>();
  auto* Layout = new QVBoxLayout(FWindow.get());
  FCombo = new TComboBox;
  FList = new TListBox;
  Layout->addWidget(FCombo);
  Layout->addWidget(FList);
  for (const char* Name : {"A", "A1", "AB"}) {
    FList->AddItem(Name);
    FCombo->AddItem(Name);
  }
  FListClicks = FComboClicks = 0;
  FList->OnClick = [this](TObject* Sender) {
    QCOMPARE(Sender, static_cast<TObject*>(FList));
    ++FListClicks;
  };
  FCombo->OnClick = [this](TObject*) { ++FComboClicks; };
  FWindow->show();
  FWindow->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void ListControlsTest::ListBoxProgramChangesFireNothing() {
  QCOMPARE(FList->ItemIndex(), -1);  // adding selects nothing
  FList->SetItemIndex(1);
  QCOMPARE(FList->ItemIndex(), 1);
  FList->SetItemIndex(-1);
  QCOMPARE(FList->ItemIndex(), -1);
  FList->SetItemIndex(2);
  FList->ClearItems();
  QCOMPARE(FList->ItemIndex(), -1);
  QCOMPARE(FList->ItemCount(), 0);
  FList->AddItem("X");
  FList->SetItemIndex(5);  // out of range: none
  QCOMPARE(FList->ItemIndex(), -1);
  // Taking the focus makes an item current, not selected.
  FList->setFocus(Qt::TabFocusReason);
  QCOMPARE(FList->ItemIndex(), -1);
  QCOMPARE(FListClicks, 0);
}

void ListControlsTest::ListBoxUserSelectionFires() {
  QWidget* View = FList->viewport();
  auto Click = [&](int Row, Qt::KeyboardModifiers Keys = {}) {
    QTest::mouseClick(View, Qt::LeftButton, Keys,
                      FList->visualItemRect(FList->item(Row)).center());
  };
  int IndexInHandler = -2;
  FList->OnClick = [&](TObject*) {
    ++FListClicks;
    IndexInHandler = FList->ItemIndex();
  };
  Click(1);
  QCOMPARE(FListClicks, 1);
  QCOMPARE(IndexInHandler, 1);
  Click(1);  // the same item again: no change
  QCOMPARE(FListClicks, 1);
  QTest::keyClick(FList, Qt::Key_Down);
  QCOMPARE(FListClicks, 2);
  QCOMPARE(IndexInHandler, 2);
  Click(2, Qt::ControlModifier);  // would deselect: the selection stays
  QCOMPARE(FList->ItemIndex(), 2);
  QVERIFY(FList->item(2)->isSelected());
  // A click below the last item selects nothing else and takes nothing away.
  const QPoint Below(5, FList->visualItemRect(FList->item(2)).bottom() + 5);
  QVERIFY(View->rect().contains(Below));
  QTest::mouseClick(View, Qt::LeftButton, {}, Below);
  QCOMPARE(FList->ItemIndex(), 2);
  QCOMPARE(FListClicks, 2);
}

void ListControlsTest::ComboBoxProgramChangesFireNothing() {
  QCOMPARE(FCombo->ItemIndex(), -1);  // adding selects nothing, not even the first item
  FCombo->SetItemIndex(2);
  QCOMPARE(FCombo->ItemIndex(), 2);
  FCombo->SetItemIndex(-1);
  QCOMPARE(FCombo->ItemIndex(), -1);
  FCombo->SetItemIndex(1);
  FCombo->ClearItems();
  QCOMPARE(FCombo->ItemIndex(), -1);
  FCombo->AddItem("ONLY");
  QCOMPARE(FCombo->ItemIndex(), -1);
  QCOMPARE(FComboClicks, 0);
  QVERIFY(!FCombo->isEditable());
}

void ListControlsTest::ComboBoxUserSelectionFires() {
  FCombo->SetItemIndex(0);
  int IndexInHandler = -2;
  FCombo->OnClick = [&](TObject*) {
    ++FComboClicks;
    IndexInHandler = FCombo->ItemIndex();
  };
  FCombo->setFocus();
  QTest::keyClick(FCombo, Qt::Key_Down);
  QCOMPARE(FComboClicks, 1);
  QCOMPARE(IndexInHandler, 1);
  // Choosing from the open list.
  FCombo->showPopup();
  QAbstractItemView* Popup = FCombo->view();
  QTRY_VERIFY(Popup->isVisible());
  const QRect Row = Popup->visualRect(Popup->model()->index(2, 0));
  QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {}, Row.center());
  QTRY_COMPARE(FComboClicks, 2);
  QCOMPARE(IndexInHandler, 2);
}

void ListControlsTest::ItemsAreBytes() {
  FList->AddItem("MY PAGE\xE9");
  FCombo->AddItem("MY PAGE\xE9");
  QCOMPARE(FList->ItemText(3), "MY PAGE\xE9"s);
  QCOMPARE(FCombo->ItemText(3), "MY PAGE\xE9"s);
  QCOMPARE(FList->ItemText(9), ""s);
  QCOMPARE(FCombo->IndexOfItem("ab"), 2);
  QCOMPARE(FList->IndexOfItem("a1"), 1);
  QCOMPARE(FList->IndexOfItem("B"), -1);
  QCOMPARE(FCombo->IndexOfItem("my page\xE9"), 3);
}

QTEST_MAIN(ListControlsTest)
#include "platform_list_controls_test.moc"
