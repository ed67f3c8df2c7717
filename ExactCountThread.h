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
};

// Starts the count of request; reports run on the window's thread, an error of the count reaches
// the error guard there with sender. Stopping the thread ends the count at its next progress.
std::unique_ptr<TWorkerThread> StartExactCount(TObject* sender, const exact::ExactRequest& request,
                                               ExactCountReports reports);
