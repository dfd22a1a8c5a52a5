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
  // The cast gives null if the running application object is of another class, so this also proves
  // that main built a TApplication.
  QCOMPARE(Application, qobject_cast<TApplication*>(qApp));
  QWidget window;
  auto* bar = new TSpeedBar(&window);
  TSpeedItem* item = bar->AddItem("SpeedItem1", "Save", "Save|", QIcon());
  int runs = 0;
  item->OnClick = [&](TObject*) {
    ++runs;
    throw std::runtime_error("Cannot create file /no/such/x.cvw");
  };
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList seen;
  for (int round = 0; round < 2; ++round) {  // the program goes on: a second time works alike
    // Queued before the click, because the box runs its own event loop and mouseClick does not
    // return until it closes. The timer fires inside that loop and presses OK.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seen << box->windowTitle() + ": " + box->text();
      box->findChild<QPushButton*>("OK")->click();
    });
    QTest::mouseClick(bar->widgetForAction(item), Qt::LeftButton);
  }
  QCOMPARE(runs, 2);
  QCOMPARE(seen, (QStringList{"Error: Cannot create file /no/such/x.cvw",
                              "Error: Cannot create file /no/such/x.cvw"}));
}

void ApplicationTest::TitleIsTheProgramsOwn() {
  Application->Title = "Corvane - (NONAME)";
  QWidget window;
  window.setWindowTitle("Corvane - (NONAME)");
  // Qt falls back to the application name while no display name is set, so equality shows that
  // Title was not passed on as the display name.
  QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
  QCOMPARE(window.windowTitle(), QString("Corvane - (NONAME)"));
}

int main(int argc, char** argv) {
  // QTEST_MAIN would create a plain QApplication, hence the hand-written main.
  TApplication app(argc, argv);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "platform_application_test.moc"
