// SIGTERM and SIGHUP, reported in the loop.
#include "formlib/qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <utility>

namespace {

// Turns SIGTERM and SIGHUP into a callback that runs in the event loop: the handler writes one
// byte into a pipe, and a socket notifier on its read end makes the call. The handler finds the
// pipe through this variable, as it can reach no object; -1 means nobody is listening.
volatile std::sig_atomic_t wakeDescriptor = -1;

extern "C" void OnTerminationSignal(int) {
  const int descriptor = wakeDescriptor;
  if (descriptor >= 0) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(descriptor, &byte, 1);
  }
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;  // the signals then keep their default action and still end the process
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char bytes[16];
    // Several signals may have left bytes by now: they are drained together and give one call. The
    // empty non-blocking pipe ends the loop.
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    onSignal_();
  });
  wakeDescriptor = pipe_[1];

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGHUP, &action, &previousHangUp_);
}

TerminationSignals::~TerminationSignals() {
  if (pipe_[0] < 0) {
    return;
  }
  // The old actions return before the pipe closes, so that no later signal writes to a closed
  // descriptor.
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGHUP, &previousHangUp_, nullptr);
  wakeDescriptor = -1;
  notifier_.reset();
  close(pipe_[0]);
  close(pipe_[1]);
}
