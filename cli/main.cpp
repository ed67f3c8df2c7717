// suriettive-count: the count command without a window, on the N and M texts of the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/CommandLine.h"
#include "cli/ExactCount.h"
#include "cli/StreamText.h"
#include "core/0-errors/Errors.h"
#include "core/3-text/DecimalSymbol.h"
#include "core/4-command/CountCommand.h"
#include "platform/floating-point/FloatingPoint.h"

#ifdef _WIN32
#include <vector>

#include "cli/Utf8Arguments.h"
#endif

namespace {

// Exit codes: done (a count, the help or the version); a rejected text, an overflow or a write
// error; wrong usage.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongUsage = 2;

constexpr char kProgramName[] = "suriettive-count";

constexpr char kHelp[] =
    "Usage: suriettive-count [OPTION]... [--] NTEXT MTEXT\n"
    "Count the surjective functions from a set of N elements onto a set of M elements, as the\n"
    "calculator's button CONTEGGIA does, with NTEXT and MTEXT as the texts of its N and M\n"
#ifdef _WIN32
    // Quoted as cmd and PowerShell quote.
    "fields (for example 3, -7, $FF or \"  42\").\n"
#else
    "fields (for example 3, -7, $FF or '  42').\n"
#endif
    "\n"
    "  -h, --help         print this help and exit\n"
    "      --exact        print the exact count, a whole number, instead of the\n"
    "                       window's\n"
    "      --threads=N    make the exact count on N threads, 0 (the default) for one\n"
    "                       for each core of this machine\n"
    "      --version      print the program's version and exit\n"
    "  --                 end the options: every argument after it is a text\n"
    "\n"
    "An argument that begins with a single '-', such as -5, is a text, not an option.\n"
    "\n"
    "The two modes. Without --exact the count is the window's: the inclusion-exclusion sum\n"
    "in 80-bit extended floating point, rounded at every step as the window rounds it. It is\n"
    "exact for small N and M only: 20 onto 20 gives 2.43290200814015E18, and 40 onto 40\n"
    "\"Numero troppo grande\", because the rounding made the sum negative. With --exact it\n"
    "is the true number, M! times the Stirling number S(N, M), in all its digits: 20 onto\n"
    "20 gives 2432902008176640000. N and M are then read as in the window but must not be\n"
    "negative, and a count that would not fit this machine's memory or would take more\n"
    "than an hour is refused before it starts, with its size. A count that takes more\n"
    "than a second shows its progress on standard error when that is a terminal; Ctrl+C\n"
    "ends it.\n"
    "\n"
    "On success the count is printed and the exit code is 0. When a text is not an integer,\n"
    "the count overflows or the exact count is refused, the message (for a text, that of\n"
    "the error box) goes to standard error and the exit code is 1, as it is when the result\n"
    "cannot be written. Wrong usage exits with 2.\n"
    "\n"
#ifdef _WIN32
    "The decimal separator of counts from 10^15 on is that of the regional settings.\n";
#else
    "The decimal separator of counts from 10^15 on comes from LC_NUMERIC (LC_ALL, LANG).\n"
    "The manual page suriettive-count(1) says more.\n";
#endif

constexpr char kVersion[] = "suriettive-count (suriettive) " SURIETTIVE_VERSION
                            "\n"
                            "Copyright (C) 2026 The suriettive authors\n"
                            "License MIT: <https://opensource.org/license/mit>\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";

// The count of the window's fields, or the exact whole number.
std::string CountText(const CommandLine& line) {
  if (line.exact) {
    return ExactCount(line.texts[0], line.texts[1], line.threads);
  }
  ReadDecimalSymbol();
  CountFormModel form;
  form.Edit1.text = line.texts[0];
  form.Edit3.text = line.texts[1];
  form.Button1Click();
  return form.Edit2.text;
}

int Count(const CommandLine& line) {
  std::string result;
  try {
    result = CountText(line);
  } catch (const Exception& error) {
    // The window's error box, word for word.
    WriteText(stderr, std::string(error.what()) + ".\n");
    return kFailed;
  } catch (const ExactCountRefused& refusal) {
    WriteText(stderr, std::string(kProgramName) + ": " + refusal.what() + "\n");
    return kFailed;
  } catch (const std::bad_alloc&) {
    WriteText(stderr, std::string(kProgramName) + ": memory exhausted\n");
    return kFailed;
  }
  WriteText(stdout, result + "\n");
  return kDone;
}

int Run(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Help:
      WriteText(stdout, kHelp);
      return kDone;
    case CommandLine::Action::Version:
      WriteText(stdout, kVersion);
      return kDone;
    case CommandLine::Action::WrongUsage:
      WriteText(stderr, std::string(kProgramName) + ": " + line.problem + "\nTry '" + kProgramName +
                            " --help' for more information.\n");
      return kWrongUsage;
    case CommandLine::Action::Count:
      break;
  }
  return Count(line);
}

// A result that could not be written (a full disk, a closed pipe) must not pass for success.
int CloseStandardOutput(int exitCode) {
  if (!StandardOutputHadText()) {
    std::fclose(stdout);
    return exitCode;
  }
  const bool failedBefore = std::ferror(stdout) != 0;
  // Flushed apart from the close, whose own flush's failure some C libraries do not report
  // (wine's, for a standard output closed at the start).
  const bool failedOnFlush = !failedBefore && std::fflush(stdout) != 0;
  const int flushError = errno;
  const bool failedOnClose = std::fclose(stdout) != 0;
  if (!failedBefore && !failedOnFlush && !failedOnClose) {
    return exitCode;
  }
  const int error = failedBefore ? StandardOutputWriteError() : failedOnFlush ? flushError : errno;
  WriteText(stderr, std::string(kProgramName) + ": write error" +
                        (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) +
                        "\n");
  return kFailed;
}

int Main(int argc, const char* const argv[]) {
  // The count runs under the same floating-point setting in every program, whatever the start-up
  // code of the C library left.
  LoadStartupControlWord();
#ifdef __EMSCRIPTEN__
  // Under node every standard stream passes for a terminal, so each line would be written at once
  // by a call into the engine: buffered as for a file, the output is written in blocks.
  std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
#endif
  return CloseStandardOutput(Run(ReadCommandLine(argc, argv)));
}

}  // namespace

#ifdef _WIN32
// Windows passes the arguments in UTF-16 to wmain (linked with -municode); the texts are read as
// UTF-8, as on every other platform.
int wmain(int argc, wchar_t* argv[]) {
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> texts;
  for (const std::string& argument : arguments) {
    texts.push_back(argument.c_str());
  }
  return Main(argc, texts.data());
}
#else
int main(int argc, char* argv[]) { return Main(argc, argv); }
#endif
