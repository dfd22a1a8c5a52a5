#include "command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <utility>

namespace {

std::vector<std::string>& GivenArgs() {
  static std::vector<std::string> Args;
  return Args;
}

std::vector<std::string> Arguments() {
  if (!GivenArgs().empty()) return GivenArgs();
  std::vector<std::string> Result;
  if (QCoreApplication::instance() == nullptr) return Result;
  // Arguments are file names: encodeName gives back the bytes the system passed.
  for (const QString& Arg : QCoreApplication::arguments())
    Result.push_back(QFile::encodeName(Arg).toStdString());
  return Result;
}

}  // namespace

int32_t ParamCount() {
  const auto Count = static_cast<int32_t>(Arguments().size());
  return Count > 0 ? Count - 1 : 0;
}

std::string ParamStr(int32_t Index) {
  const std::vector<std::string> Args = Arguments();
  if (Index < 0 || static_cast<size_t>(Index) >= Args.size()) return {};
  return Args[static_cast<size_t>(Index)];
}

void SetCommandLine(std::vector<std::string> Args) { GivenArgs() = std::move(Args); }
