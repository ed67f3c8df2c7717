// The command line of suriettive-count, read by GNU conventions: --help, -h, --version, --exact
// and --threads=N anywhere, "--" ending the options, and every other argument a field text, "-5"
// included.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Count, Help, Version, WrongUsage };

  Action action = Action::Count;
  // For Count: the exact whole number instead of the window's rounded count.
  bool exact = false;
  // For Count: the threads of the exact count, 0 for one a core.
  unsigned threads = 0;
  // For Count: the N text and the M text.
  std::vector<std::string> texts;
  // For WrongUsage: what is wrong, in one line.
  std::string problem;
};

CommandLine ReadCommandLine(int argc, const char* const argv[]);
