// TWorkerThread: work that runs on a thread of its own beside the window's, reporting to the
// window's thread through the widgetset's posted calls; each report, and an error that leaves the
// work, runs there inside the error guard, as any handler's. The work touches no control.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TObject;

class TWorkerThread {
 public:
  // What the work has of the thread it runs on.
  class Context {
   public:
    // Runs report on the window's thread, in the error guard, unless the thread has been stopped
    // (or destroyed) by the time it would run there.
    void Report(std::function<void()> report) const;
    // The window's thread asked the work to stop: it should return soon.
    bool StopRequested() const;
    // The same as a flag that the work may poll, valid while the work runs.
    const std::atomic<bool>& StopRequest() const;

   private:
    friend class TWorkerThread;
    struct State;
    explicit Context(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };
  using Work = std::function<void(const Context& context)>;

  // Starts work on a new thread, on the window's thread; sender: the object whose event an error
  // of the work is reported as.
  TWorkerThread(TObject* sender, Work work);
  // Stops the work and waits until it has returned.
  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // From now on no report of the work runs, and the work sees StopRequested; returns at once.
  void Stop();
  // The work has returned (its last reports may still be on their way).
  bool Finished() const;

 private:
  std::shared_ptr<Context::State> state_;
  std::thread thread_;
};
