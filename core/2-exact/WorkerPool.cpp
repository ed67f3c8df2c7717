// WorkerPool: workers that sleep on a condition variable between the steps of the count and take
// the indices of a step one at a time from a shared counter, so that a long task holds up no
// other.
#include "core/2-exact/WorkerPool.h"

#include <system_error>

#ifdef __linux__
#include <sched.h>
#endif

namespace exact {

unsigned PoolThreads(unsigned requested) {
#ifdef EXACT_THREADS
  if (requested != 0) return requested;
#ifdef __linux__
  // The cores this process may run on (taskset, a container's share), not all the machine's.
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return unsigned(CPU_COUNT(&allowed));
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
#else
  (void)requested;
  return 1;
#endif
}

#ifdef EXACT_THREADS
WorkerPool::WorkerPool(unsigned threads, const std::atomic<bool>* stop) : stop_(stop) {
  workers_.reserve(threads - 1);
  for (unsigned thread = 1; thread < threads; ++thread) {
    try {
      workers_.emplace_back([this, thread] { Work(thread); });
    } catch (const std::system_error&) {
      break;  // the system gives no more threads: the count runs on those it gave
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::ThrowIfStopped() const {
  // A task that fails ends its step's other tasks as promptly as a stop does.
  if ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) ||
      failed_.load(std::memory_order_relaxed)) {
    throw CountStopped();
  }
}

void WorkerPool::RunTasks(unsigned thread) {
  for (;;) {
    const std::size_t index = next_.fetch_add(1);
    if (index >= count_ || failed_.load()) return;
    try {
      (*task_)(index, thread);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      failed_ = true;
    }
  }
}

void WorkerPool::Work(unsigned thread) {
  std::size_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      started_.wait(lock, [&] { return closing_ || generation_ != seen; });
      if (closing_) return;
      seen = generation_;
    }
    RunTasks(thread);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    ended_.notify_one();
  }
}

void WorkerPool::ForEach(std::size_t count, const PoolTask& task) {
  if (workers_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) task(i, 0);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    failed_ = false;
    busy_ = static_cast<unsigned>(workers_.size());
    ++generation_;
  }
  started_.notify_all();
  RunTasks(0);
  std::exception_ptr failure;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [&] { return busy_ == 0; });
    failure = failure_;
    failed_ = false;
  }
  if (failure) std::rethrow_exception(failure);
}
#endif

}  // namespace exact
