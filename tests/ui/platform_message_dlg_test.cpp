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
void WhenBoxShows(std::function<void(QMessageBox*)> Act) {
  auto* Timer = new QTimer;
  Timer->setInterval(5);
  QObject::connect(Timer, &QTimer::timeout, [Timer, Act] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr || !Box->isVisible()) return;
    Timer->stop();
    Timer->deleteLater();
    Act(Box);
  });
  Timer->start();
}

QString DefaultName(QMessageBox* Box) {
  for (QPushButton* Button : Box->findChildren<QPushButton*>())
    if (Button->isDefault()) return Button->objectName();
  return "none";
}

}  // namespace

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
  QString Seen;
  int SeenIcon = -1;
  WhenBoxShows([&](QMessageBox* Box) {
    Seen = Box->windowTitle();
    SeenIcon = Box->icon();
    Box->findChild<QPushButton*>("OK")->click();
  });
  QCOMPARE(MessageDlg("text", static_cast<TMsgDlgType>(type), {mbOK}), mrOk);
  QCOMPARE(Seen, caption);
  QCOMPARE(SeenIcon, icon);
}

void MessageDlgTest::Answers_data() {
  QTest::addColumn<QList<int>>("buttons");
  QTest::addColumn<QString>("defaultButton");
  QTest::addColumn<int>("enterAnswer");  // mrNone: Enter closes nothing
  QTest::addColumn<int>("escAnswer");
  QTest::newRow("OK") << QList<int>{mbOK} << "OK" << mrOk << mrOk;
  QTest::newRow("Yes No") << QList<int>{mbYes, mbNo} << "Yes" << mrYes << mrNo;
  QTest::newRow("Yes No Cancel") << QList<int>{mbYes, mbNo, mbCancel} << "Yes" << mrYes
                                 << mrCancel;
  QTest::newRow("OK Cancel") << QList<int>{mbOK, mbCancel} << "OK" << mrOk << mrCancel;
  QTest::newRow("Cancel Ignore") << QList<int>{mbCancel, mbIgnore} << "none" << mrNone
                                 << mrCancel;
  QTest::newRow("Abort Retry Ignore") << QList<int>{mbAbort, mbRetry, mbIgnore} << "none"
                                      << mrNone << mrCancel;
}

TModalResult Show(const QList<int>& Buttons) {
  switch (Buttons.size()) {
    case 1:
      return MessageDlg("m", mtConfirmation, {TMsgDlgBtn(Buttons[0])});
    case 2:
      return MessageDlg("m", mtConfirmation, {TMsgDlgBtn(Buttons[0]), TMsgDlgBtn(Buttons[1])});
    default:
      return MessageDlg("m", mtConfirmation, {TMsgDlgBtn(Buttons[0]), TMsgDlgBtn(Buttons[1]),
                                              TMsgDlgBtn(Buttons[2])});
  }
}

void MessageDlgTest::Answers() {
  QFETCH(QList<int>, buttons);
  QFETCH(QString, defaultButton);
  QFETCH(int, enterAnswer);
  QFETCH(int, escAnswer);

  QString SeenDefault;
  WhenBoxShows([&](QMessageBox* Box) {
    SeenDefault = DefaultName(Box);
    QTest::keyClick(Box, Qt::Key_Escape);
  });
  QCOMPARE(Show(buttons), escAnswer);
  QCOMPARE(SeenDefault, defaultButton);

  WhenBoxShows([](QMessageBox* Box) { Box->close(); });
  QCOMPARE(Show(buttons), escAnswer);

  bool ClosedByEnter = true;
  WhenBoxShows([&](QMessageBox* Box) {
    QTest::keyClick(Box, Qt::Key_Return);
    ClosedByEnter = !Box->isVisible();
    if (!ClosedByEnter) QTest::keyClick(Box, Qt::Key_Escape);
  });
  const TModalResult Answer = Show(buttons);
  if (enterAnswer == mrNone) {
    QVERIFY(!ClosedByEnter);
  } else {
    QCOMPARE(Answer, enterAnswer);
  }
}

void MessageDlgTest::PressedButtonAnswers() {
  const struct {
    const char* Name;
    TModalResult Result;
  } Cases[] = {{"Yes", mrYes}, {"No", mrNo}, {"Cancel", mrCancel}};
  for (const auto& Case : Cases) {
    WhenBoxShows([&](QMessageBox* Box) { Box->findChild<QPushButton*>(Case.Name)->click(); });
    QCOMPARE(MessageDlg("Save Project?", mtConfirmation, {mbYes, mbNo, mbCancel}), Case.Result);
  }
  // The buttons stand in the order given, from left to right.
  QStringList Order;
  WhenBoxShows([&](QMessageBox* Box) {
    QList<QPushButton*> Buttons = Box->findChildren<QPushButton*>();
    std::sort(Buttons.begin(), Buttons.end(), [](QPushButton* A, QPushButton* B) {
      return A->mapToGlobal(QPoint()).x() < B->mapToGlobal(QPoint()).x();
    });
    for (QPushButton* B : Buttons) Order << B->objectName();
    Box->findChild<QPushButton*>("Ignore")->click();
  });
  QCOMPARE(MessageDlg("Error writing file x", mtError, {mbCancel, mbIgnore}), mrIgnore);
  QCOMPARE(Order, (QStringList{"Cancel", "Ignore"}));
}

void MessageDlgTest::MessageIsPlainText() {
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  WhenBoxShows([&](QMessageBox* Box) {
    Text = Box->text();
    Format = Box->textFormat();
    Box->findChild<QPushButton*>("OK")->click();
  });
  MessageDlg("Field \"<b>x</b>\" already exists", mtInformation, {mbOK});
  QCOMPARE(Text, QString("Field \"<b>x</b>\" already exists"));
  QCOMPARE(Format, Qt::PlainText);
}

QTEST_MAIN(MessageDlgTest)
#include "platform_message_dlg_test.moc"
