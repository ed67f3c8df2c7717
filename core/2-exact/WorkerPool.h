// The exact count's own threads: the calling thread and a few workers that share out the
// independent parts of one step of the count (primes, nodes of a tree, pieces of the digits).
// Where the build has no threads (WebAssembly; mingw-w64's win32 thread model, whose C++ library
// has no std::thread), the calling thread alone, with no pool compiled: EXACT_THREADS decides.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

#ifdef EXACT_THREADS
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace exact {

// Thrown by a count whose stop was requested.
class CountStopped : public std::runtime_error {
 public:
  CountStopped() : std::runtime_error("the exact count was stopped") {}
};

// For task(index, thread): thread < Threads(), so that each thread may keep buffers of its own.
using PoolTask = std::function<void(std::size_t index, unsigned thread)>;

// The threads that a request of threads gives: 0 asks for one a core.
unsigned PoolThreads(unsigned requested);

#ifdef EXACT_THREADS
class WorkerPool {
 public:
  // threads >= 1, the caller's included; stop, when not null, is polled by ThrowIfStopped.
  WorkerPool(unsigned threads, const std::atomic<bool>* stop);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned Threads() const { return static_cast<unsigned>(workers_.size()) + 1; }
  // task(i, thread) for each i below count, the calling thread taking its share; returns when all
  // have ended. After a task's exception the indices not yet begun are left out, and the first
  // exception is thrown here. Not to be called from a task.
  void ForEach(std::size_t count, const PoolTask& task);
  // Throws CountStopped once the stop is requested: called between the parts of the work.
  void ThrowIfStopped() const;

 private:
  void Work(unsigned thread);
  void RunTasks(unsigned thread);

  const std::atomic<bool>* stop_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable started_, ended_;
  // The step being run: its tasks, the next index to take, and how many workers are still in it.
  const PoolTask* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  unsigned busy_ = 0;
  std::size_t generation_ = 0;
  bool closing_ = false;
  std::exception_ptr failure_;
  std::atomic<bool> failed_{false};
};
#else
class WorkerPool {
 public:
  WorkerPool(unsigned /*threads*/, const std::atomic<bool>* stop) : stop_(stop) {}
  unsigned Threads() const { return 1; }
  void ForEach(std::size_t count, const PoolTask& task) {
    for (std::size_t i = 0; i < count; ++i) task(i, 0);
  }
  void ThrowIfStopped() const {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) throw CountStopped();
  }

 private:
  const std::atomic<bool>* stop_;
};
#endif

// The share of a count done, passed on to its report from one thread at a time, each share at
// least a hundredth above the last (and the whole once).
class ProgressShare {
 public:
  explicit ProgressShare(std::function<void(double)> report) : report_(std::move(report)) {}
  void Report(double share) {
#ifdef EXACT_THREADS
    std::lock_guard<std::mutex> lock(mutex_);
#endif
    if (report_ && (share >= reported_ + 0.01 || (share == 1.0 && reported_ < 1.0))) {
      reported_ = share;
      report_(share);
    }
  }

 private:
  std::function<void(double)> report_;
  double reported_ = 0;
#ifdef EXACT_THREADS
  std::mutex mutex_;
#endif
};

}  // namespace exact
