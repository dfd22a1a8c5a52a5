// Message boxes: caption, icon, default button and the Esc / close-box answer, pressed through
// the widget tree.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "message_dlg.h"

namespace {

// Runs Act on the modal box as soon as it shows.
void WhenBoxShows(const std::function<void(QMessageBox*)>& act) {
  // The timer has to be armed before the call that opens the box: that call returns only with the
  // box's answer, so the polling runs inside the box's own event loop.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopping comes before act, so that events handled while act runs cannot trigger it a second
    // time. Deletion is deferred because this lambda, with its captured act, belongs to a
    // connection of the very timer that is emitting.
    timer->stop();
    timer->deleteLater();
    act(box);
  });
  timer->start();
}

QString DefaultName(QMessageBox* box) {
  for (QPushButton* button : box->findChildren<QPushButton*>())
    if (button->isDefault()) return button->objectName();
  return "none";
}

}  // namespace

// QtTest pairs slots by name: Kinds_data fills the table and Kinds then runs once per row, and
// likewise for Answers. Renaming one of a pair without the other breaks the link.
class MessageDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void Kinds_data();
  void Kinds();
  void Answers_data();
  void Answers();
  void PressedButtonAnswers();
  void MessageIsPlainText();
};

void MessageDlgTest::Kinds_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("icon");
  QTest::newRow("error") << int(mtError) << "Error" << int(QMessageBox::Critical);
  QTest::newRow("information") << int(mtInformation) << "Information"
                               << int(QMessageBox::Information);
  QTest::newRow("confirmation") << int(mtConfirmation) << "Confirm" << int(QMessageBox::Question);
}

void MessageDlgTest::Kinds() {
  QFETCH(int, type);
  QFETCH(QString, caption);
  QFETCH(int, icon);
  QString seen_title;
  // No QMessageBox icon has the value -1, so the comparison below cannot pass unless the box was
  // really read.
  int seen_icon = -1;
  WhenBoxShows([&](QMessageBox* box) {
    seen_title = box->windowTitle();
    seen_icon = box->icon();
    box->findChild<QPushButton*>("OK")->click();
  });
  QCOMPARE(MessageDlg("text", static_cast<TMsgDlgType>(type), {mbOK}), mrOk);
  QCOMPARE(seen_title, caption);
  QCOMPARE(seen_icon, icon);
}

void MessageDlgTest::Answers_data() {
  QTest::addColumn<QList<int>>("buttons");
  QTest::addColumn<QString>("defaultButton");
  QTest::addColumn<int>("enterAnswer");  // mrNone: Enter closes nothing
  QTest::addColumn<int>("escAnswer");
  QTest::newRow("OK") << QList<int>{mbOK} << "OK" << mrOk << mrOk;
  QTest::newRow("Yes No") << QList<int>{mbYes, mbNo} << "Yes" << mrYes << mrNo;
  QTest::newRow("Yes No Cancel") << QList<int>{mbYes, mbNo, mbCancel} << "Yes" << mrYes << mrCancel;
  QTest::newRow("OK Cancel") << QList<int>{mbOK, mbCancel} << "OK" << mrOk << mrCancel;
  // Without OK or Yes among the buttons no default is expected, so Enter must leave the box open.
  QTest::newRow("Cancel Ignore") << QList<int>{mbCancel, mbIgnore} << "none" << mrNone << mrCancel;
  // Esc is expected to give mrCancel here although no Cancel button is shown; in the "Yes No" row
  // it gives mrNo instead.
  QTest::newRow("Abort Retry Ignore")
      << QList<int>{mbAbort, mbRetry, mbIgnore} << "none" << mrNone << mrCancel;
}

// The button set is written as a braced list, whose length is fixed in the source, hence one call
// per size. The list must hold one to three buttons: an empty one would reach the default branch
// and index past its end.
TModalResult Show(const QList<int>& buttons) {
  switch (buttons.size()) {
    case 1:
      return MessageDlg("m", mtConfirmation, {TMsgDlgBtn(buttons[0])});
    case 2:
      return MessageDlg("m", mtConfirmation, {TMsgDlgBtn(buttons[0]), TMsgDlgBtn(buttons[1])});
    default:
      return MessageDlg("m", mtConfirmation,
                        {TMsgDlgBtn(buttons[0]), TMsgDlgBtn(buttons[1]), TMsgDlgBtn(buttons[2])});
  }
}

void MessageDlgTest::Answers() {
  QFETCH(QList<int>, buttons);
  QFETCH(QString, defaultButton);
  QFETCH(int, enterAnswer);
  QFETCH(int, escAnswer);

  QString seen_default;
  WhenBoxShows([&](QMessageBox* box) {
    // The default button is read before Esc is sent, since that key ends the box.
    seen_default = DefaultName(box);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  QCOMPARE(Show(buttons), escAnswer);
  QCOMPARE(seen_default, defaultButton);

  // The close box must give the same answer as Esc.
  WhenBoxShows([](QMessageBox* box) { box->close(); });
  QCOMPARE(Show(buttons), escAnswer);

  bool closed_by_enter = true;
  WhenBoxShows([&](QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Return);
    closed_by_enter = !box->isVisible();
    // If Enter left the box open, Esc has to end it, or Show below would never return.
    if (!closed_by_enter) QTest::keyClick(box, Qt::Key_Escape);
  });
  const TModalResult answer = Show(buttons);
  // In these rows the answer comes from the Esc fallback, mrCancel for "Cancel Ignore", so only
  // the failed Enter is checked.
  if (enterAnswer == mrNone) {
    QVERIFY(!closed_by_enter);
  } else {
    QCOMPARE(answer, enterAnswer);
  }
}

void MessageDlgTest::PressedButtonAnswers() {
  const struct {
    const char* Name;
    TModalResult result;
  } cases[] = {{"Yes", mrYes}, {"No", mrNo}, {"Cancel", mrCancel}};
  for (const auto& row : cases) {
    WhenBoxShows([&](QMessageBox* box) { box->findChild<QPushButton*>(row.Name)->click(); });
    QCOMPARE(MessageDlg("Save Project?", mtConfirmation, {mbYes, mbNo, mbCancel}), row.result);
  }
  // The buttons stand in the order given, from left to right.
  QStringList order;
  WhenBoxShows([&](QMessageBox* box) {
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    // findChildren follows the object tree, not the screen, so the buttons are sorted by the
    // global x of their left edge.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
      return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    for (QPushButton* b : buttons) order << b->objectName();
    box->findChild<QPushButton*>("Ignore")->click();
  });
  QCOMPARE(MessageDlg("Error writing file x", mtError, {mbCancel, mbIgnore}), mrIgnore);
  QCOMPARE(order, (QStringList{"Cancel", "Ignore"}));
}

void MessageDlgTest::MessageIsPlainText() {
  QString shown_text;
  // Starting from AutoText means that PlainText can only have come from the box.
  Qt::TextFormat format = Qt::AutoText;
  WhenBoxShows([&](QMessageBox* box) {
    shown_text = box->text();
    format = box->textFormat();
    box->findChild<QPushButton*>("OK")->click();
  });
  // The text holds tags on purpose: under AutoText Qt may render them as bold. Comparing text()
  // alone would not reveal that, as it returns the string as set, so the format is checked too.
  MessageDlg("Field \"<b>x</b>\" already exists", mtInformation, {mbOK});
  QCOMPARE(shown_text, QString("Field \"<b>x</b>\" already exists"));
  QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(MessageDlgTest)
#include "platform_message_dlg_test.moc"
