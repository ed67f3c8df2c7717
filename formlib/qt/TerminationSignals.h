// SIGTERM and SIGHUP, the end of the user's session as Linux delivers it outside the session
// manager, reported in the loop as a request to end. Used inside the Qt widgetset only.
#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void()> onSignal);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  // The signal handler only writes a byte into the pipe; the loop reads it and quits.
  int pipe_[2] = {-1, -1};
  std::function<void()> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previousTerm_ {};
  struct sigaction previousHangUp_ {};
};
