// CountProgress: the percentage rewritten in place at the start of the terminal's line.
#include "cli/CountProgress.h"

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
// Over the widest percentage, "100%", and back.
constexpr char kClearedLine[] = "\r    \r";

volatile std::sig_atomic_t lineShown = 0;

void ClearLine() {
#ifdef _WIN32
  _write(2, kClearedLine, sizeof kClearedLine - 1);
#else
  [[maybe_unused]] const auto written = write(2, kClearedLine, sizeof kClearedLine - 1);
#endif
}

#ifdef __EMSCRIPTEN__
// Under node every stream passes for a terminal to the C library; node itself knows.
EM_JS(int, StandardErrorIsTerminal, (), { return process.stderr.isTTY ? 1 : 0; });
#else
// Ctrl+C ends the count at once, as it would without the percentage, and takes the line with it.
// (Under node the engine ends the program before any code of it could run.)
void ClearLineAndStop(int signal) {
  if (lineShown != 0) {
    ClearLine();
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != FALSE;
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}
#endif

}  // namespace

CountProgress::CountProgress()
    : toTerminal_(StandardErrorIsTerminal() != 0), start_(std::chrono::steady_clock::now()) {
#ifndef __EMSCRIPTEN__
  if (toTerminal_) {
    std::signal(SIGINT, ClearLineAndStop);
  }
#endif
}

CountProgress::~CountProgress() {
  if (lineShown != 0) {
    ClearLine();
    lineShown = 0;
  }
}

void CountProgress::Show(double done) {
  if (!toTerminal_ || std::chrono::steady_clock::now() - start_ < kQuietTime) {
    return;
  }
  const int percent = static_cast<int>(done * 100);
  if (percent == shownPercent_ || percent < 0 || percent > 100) {
    return;
  }
  shownPercent_ = percent;
  std::fprintf(stderr, "\r%3d%%", percent);
  std::fflush(stderr);
  lineShown = 1;
}
