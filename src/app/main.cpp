// The program start: the application object, the three forms, the message loop.
#include "application.h"
#include "command_line.h"
#include "main_form.h"
#include "safe_write.h"

#include <string>
#include <vector>

namespace {

// Creates the forms in order (the main window first, so it is the main window), shows the main
// window and dispatches events until it has closed; then destroys the forms, newest first.
// An exception that leaves an event handler is shown by the application and the loop goes on.
int MainBlock(int argc, char** argv) {
  IgnoreFileSizeSignal();  // a file-size limit fails the write, not the program
  TApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("corvane"));
  app.setDesktopFileName(QStringLiteral("corvane"));
  app.Title = "Corvane";
  // The parameters as the system gave them, so a file name keeps every byte.
  SetCommandLine(std::vector<std::string>(argv, argv + argc));

  CreateForms();

  MainForm->show();
  const int result = app.exec();

  FreeForms();
  return result;
}

}  // namespace

int main(int argc, char** argv) { return MainBlock(argc, argv); }
