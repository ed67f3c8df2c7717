// GoogleTest's start signal for the threads of its own tests, for GCC 12's C++ library for
// Windows with win32 threads, which has no std::mutex or std::condition_variable for
// GoogleTest's own. Our tests start no threads through GoogleTest; the signal only has to
// compile and be right.
#pragma once

#include <atomic>

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true); }
  void WaitForNotification() {
    while (!notified_.load()) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
