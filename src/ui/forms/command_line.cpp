/*
 * Serves the parameters from a list copied afresh on each call, so a later SetCommandLine or a
 * newly created application object takes effect at once.
 */
#include "command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <utility>

namespace {

std::vector<std::string>& GivenArgs() {
  static std::vector<std::string> args;
  return args;
}

std::vector<std::string> Arguments() {
  if (!GivenArgs().empty()) return GivenArgs();
  std::vector<std::string> result;
  // Before the application object exists the list is empty, so ParamCount gives 0 and ParamStr "".
  if (QCoreApplication::instance() == nullptr) return result;
  // Arguments are file names: encodeName gives back the bytes the system passed.
  for (const QString& arg : QCoreApplication::arguments())
    result.push_back(QFile::encodeName(arg).toStdString());
  return result;
}

}  // namespace

int32_t ParamCount() {
  const auto count = static_cast<int32_t>(Arguments().size());
  // The program's name is not counted: two entries give 1, and an empty list gives 0 rather than
  // -1.
  return count > 0 ? count - 1 : 0;
}

std::string ParamStr(int32_t index) {
  const std::vector<std::string> args = Arguments();
  if (index < 0 || static_cast<size_t>(index) >= args.size()) return {};
  return args[static_cast<size_t>(index)];
}

void SetCommandLine(std::vector<std::string> args) { GivenArgs() = std::move(args); }
