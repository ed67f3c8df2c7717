// TWorkerThread on the widgetset's posted calls.
#include "formlib/WorkerThread.h"

#include <exception>
#include <utility>

#include "formlib/Application.h"
#include "formlib/ErrorGuard.h"

// Shared by the thread, its reports on their way and the window's side: whichever goes last ends
// it.
struct TWorkerThread::Context::State {
  widgetset::WidgetsetApplication& desktop;
  TObject* sender;
  // Written on the window's thread, read on both.
  std::atomic<bool> stopped{false};
  std::atomic<bool> finished{false};
};

void TWorkerThread::Context::Report(std::function<void()> report) const {
  state_->desktop.Post([state = state_, report = std::move(report)] {
    if (!state->stopped) RunGuarded(state->sender, report);
  });
}

bool TWorkerThread::Context::StopRequested() const { return state_->stopped; }

const std::atomic<bool>& TWorkerThread::Context::StopRequest() const { return state_->stopped; }

TWorkerThread::TWorkerThread(TObject* sender, Work work)
    : state_(new Context::State{Application->Widgetset(), sender}) {
  thread_ = std::thread([context = Context(state_), work = std::move(work)] {
    try {
      work(context);
    } catch (...) {
      context.Report([error = std::current_exception()] { std::rethrow_exception(error); });
    }
    context.state_->finished = true;
  });
}

TWorkerThread::~TWorkerThread() {
  Stop();
  thread_.join();
}

void TWorkerThread::Stop() { state_->stopped = true; }

bool TWorkerThread::Finished() const { return state_->finished; }
