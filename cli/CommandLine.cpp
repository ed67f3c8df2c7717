// The command line of suriettive-count, read by GNU conventions.
#include "cli/CommandLine.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

constexpr int kTextCount = 2;  // N and M
constexpr std::string_view kThreadsOption = "--threads";
// More than any machine's cores: a larger number is a mistake, not a wish.
constexpr unsigned kMostThreads = 1024;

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

// The value of --threads=N: a decimal number from 0 to kMostThreads, digits alone.
bool ReadThreads(std::string_view value, unsigned& threads) {
  if (value.empty() || value.front() < '0' || value.front() > '9') return false;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
  return error == std::errc() && end == value.data() + value.size() && threads <= kMostThreads;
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
      if (argument == kThreadsOption) {
        return WrongUsage("option '--threads' requires an argument, as in --threads=4");
      }
      if (argument.substr(0, kThreadsOption.size() + 1) == "--threads=") {
        const std::string_view value = argument.substr(kThreadsOption.size() + 1);
        if (!ReadThreads(value, line.threads)) {
          return WrongUsage("invalid number of threads '" + std::string(value) +
                            "': a whole number from 0 (one a core) to " +
                            std::to_string(kMostThreads));
        }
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
