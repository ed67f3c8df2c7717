// SIGTERM and SIGHUP, the end of the user's session as Linux delivers it outside the session
// manager, end the program as the quit request does. Used inside the form library only.
#pragma once

#include <csignal>
#include <memory>

class QSocketNotifier;

class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  // The signal handler only writes a byte into the pipe; the loop reads it and quits.
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previousTerm_ {};
  struct sigaction previousHangUp_ {};
};
