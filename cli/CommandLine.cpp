// The command line of suriettive-count, read by GNU conventions.
#include "cli/CommandLine.h"

#include <string_view>
#include <utility>

namespace {

constexpr int kTextCount = 2;  // N and M

CommandLine Acting(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

CommandLine WrongUsage(std::string problem) {
  CommandLine line;
  line.action = CommandLine::Action::WrongUsage;
  line.problem = std::move(problem);
  return line;
}

// A long option starts with "--"; a single "-" starts a field text such as -5, except -h.
bool IsLongOption(std::string_view argument) {
  return argument.size() > 2 && argument.substr(0, 2) == "--";
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
  CommandLine line;
  bool optionsEnded = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (!optionsEnded) {
      if (argument == "--") {
        optionsEnded = true;
        continue;
      }
      if (argument == "--help" || argument == "-h") {
        return Acting(CommandLine::Action::Help);
      }
      if (argument == "--version") {
        return Acting(CommandLine::Action::Version);
      }
      if (argument == "--exact") {
        line.exact = true;
        continue;
      }
      if (IsLongOption(argument)) {
        return WrongUsage("unrecognized option '" + std::string(argument) + "'");
      }
    }
    line.texts.emplace_back(argument);
  }
  if (line.texts.size() < kTextCount) {
    return WrongUsage(line.texts.empty() ? "missing NTEXT and MTEXT" : "missing MTEXT");
  }
  if (line.texts.size() > kTextCount) {
    return WrongUsage("extra text '" + line.texts[kTextCount] + "'");
  }
  return line;
}
