// The application object.
//
// TApplication is the program's QApplication. Title is the program's title, kept here (the
// window titles stay as the windows set them; applicationDisplayName is not used). An exception
// that leaves an event handler is caught in notify and shown in an "Error" message box with the
// exception's message; the event counts as handled and the program goes on. While such a box
// is showing, a further exception is written to standard error instead of stacking boxes.
// Application is the one instance while it exists, else nullptr.
#ifndef CORVANE_UI_PLATFORM_APPLICATION_H_
#define CORVANE_UI_PLATFORM_APPLICATION_H_

#include <QApplication>
#include <exception>
#include <string>

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& Argc, char** Argv);
  ~TApplication() override;

  bool notify(QObject* Receiver, QEvent* Event) override;

  // Shows the message of E (or of an unknown exception) in the "Error" box.
  void ShowException(const std::exception* E);

  std::string Title;

 private:
  bool FShowingException = false;
};

extern TApplication* Application;

#endif  // CORVANE_UI_PLATFORM_APPLICATION_H_
