// StartExactCount: the count on as many threads as the machine has cores, stopped through its own
// stop request, which polls the worker thread's.
#include "ExactCountThread.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/2-exact/ExactSurjections.h"

namespace {

bool IsOutOfMemory(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (const std::length_error&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

unsigned ExactCountThreads() { return exact::PoolThreads(0); }

std::unique_ptr<TWorkerThread> StartExactCount(TObject* sender, const exact::ExactRequest& request,
                                               ExactCountReports reports) {
  return std::make_unique<TWorkerThread>(
      sender, [request, reports = std::move(reports)](const TWorkerThread::Context& context) {
        exact::CountOptions options;
        // From one of the count's threads at a time.
        options.progress = [&](double done) {
          context.Report([progress = reports.progress, done] { progress(done); });
        };
        options.threads = ExactCountThreads();
        options.stop = &context.StopRequest();
        std::string digits;
        try {
          digits = exact::SurjectionCountDigits(request.n, request.m, options);
        } catch (const exact::CountStopped&) {
          return;
        } catch (...) {
          context.Report([failed = reports.failed, error = std::current_exception()] {
            failed(IsOutOfMemory(error));
            std::rethrow_exception(error);
          });
          return;
        }
        context.Report([show = reports.digits, digits = std::move(digits)] { show(digits); });
      });
}
