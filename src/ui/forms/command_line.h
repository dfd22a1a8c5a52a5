// The program's command-line parameters, as bytes.
//
// ParamStr(0) is the program's name, ParamStr(1) to ParamStr(ParamCount()) the parameters; any
// other index gives "". The parameters are the application's arguments (QCoreApplication) unless
// SetCommandLine has given others: the program start may hand over argv to keep every byte of a
// name, and a test may hand over a command line of its own. Only the main window's FormShow
// reads them.
#ifndef CORVANE_UI_FORMS_COMMAND_LINE_H_
#define CORVANE_UI_FORMS_COMMAND_LINE_H_

#include <cstdint>
#include <string>
#include <vector>

int32_t ParamCount();
std::string ParamStr(int32_t index);

// Replaces the command line: Args[0] is the program's name. An empty list goes back to the
// application's arguments.
void SetCommandLine(std::vector<std::string> args);

#endif  // CORVANE_UI_FORMS_COMMAND_LINE_H_
