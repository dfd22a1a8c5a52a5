// The application object: an exception that leaves an event handler is shown in an "Error"
// box with its message, and the program goes on.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "application.h"
#include "speed_bar.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void ExceptionInHandlerIsShown();
  void TitleIsTheProgramsOwn();
};

void ApplicationTest::ExceptionInHandlerIsShown() {
  QCOMPARE(Application, qobject_cast<TApplication*>(qApp));
  QWidget Window;
  auto* Bar = new TSpeedBar(&Window);
  TSpeedItem* Item = Bar->AddItem("SpeedItem1", "Save", "Save|", QIcon());
  int Runs = 0;
  Item->OnClick = [&](TObject*) {
    ++Runs;
    throw std::runtime_error("Cannot create file /no/such/x.cvw");
  };
  Window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Window));

  QStringList Seen;
  for (int Round = 0; Round < 2; ++Round) {  // the program goes on: a second time works alike
    QTimer::singleShot(50, [&] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(Box != nullptr);
      Seen << Box->windowTitle() + ": " + Box->text();
      Box->findChild<QPushButton*>("OK")->click();
    });
    QTest::mouseClick(Bar->widgetForAction(Item), Qt::LeftButton);
  }
  QCOMPARE(Runs, 2);
  QCOMPARE(Seen, (QStringList{"Error: Cannot create file /no/such/x.cvw",
                              "Error: Cannot create file /no/such/x.cvw"}));
}

void ApplicationTest::TitleIsTheProgramsOwn() {
  Application->Title = "Corvane - (NONAME)";
  QWidget Window;
  Window.setWindowTitle("Corvane - (NONAME)");
  QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
  QCOMPARE(Window.windowTitle(), QString("Corvane - (NONAME)"));
}

int main(int argc, char** argv) {
  TApplication App(argc, argv);
  ApplicationTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "platform_application_test.moc"
