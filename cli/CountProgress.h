// The share done of a long count, on standard error while that is a terminal: a percentage that
// appears once the count has taken a second and is cleared when it ends, Ctrl+C included.
#pragma once

#include <chrono>

class CountProgress {
 public:
  CountProgress();
  ~CountProgress();
  CountProgress(const CountProgress&) = delete;
  CountProgress& operator=(const CountProgress&) = delete;

  // done: the share of the work done, 0 to 1.
  void Show(double done);

 private:
  bool toTerminal_;
  std::chrono::steady_clock::time_point start_;
  int shownPercent_ = -1;
};
