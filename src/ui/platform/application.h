// The application object.
//
// TApplication is the program's QApplication. Title is the program's title, kept here (the
// window titles stay as the windows set them; applicationDisplayName is not used). An exception
// that leaves an event handler ends where the event meets the handler (handler_guard.h); one
// that reaches notify all the same is caught there and shown alike, the event counting as
// handled, and the program goes on.
// Application is the one instance while it exists, else nullptr.
#ifndef CORVANE_UI_PLATFORM_APPLICATION_H_
#define CORVANE_UI_PLATFORM_APPLICATION_H_

#include <QApplication>
#include <string>

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  std::string Title;
};

extern TApplication* Application;

#endif  // CORVANE_UI_PLATFORM_APPLICATION_H_
