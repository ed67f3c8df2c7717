// The exact count on a thread of its own, for the exact count's window: its progress and its digits
// reach the window's thread as reports, and it stops at the window's request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/4-exact-texts/ExactCountTexts.h"
#include "formlib/WorkerThread.h"

struct ExactCountReports {
  std::function<void(double done)> progress;
  std::function<void(const std::string& digits)> digits;
  // The count failed: outOfMemory when its memory ran out (std::bad_alloc) or its work could not
  // be addressed (std::length_error).
  std::function<void(bool outOfMemory)> failed;
};

// The threads that the count runs on: one a core.
unsigned ExactCountThreads();

// Starts the count of request; reports run on the window's thread. An error of the count is
// reported as failed, then reaches the error guard there with sender, as a handler's error does.
// Stopping the thread ends the count within moments.
std::unique_ptr<TWorkerThread> StartExactCount(TObject* sender, const exact::ExactRequest& request,
                                               ExactCountReports reports);
