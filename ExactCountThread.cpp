// StartExactCount. The count knows no stop request yet: its progress report throws a private
// exception on the count's thread, which the thread catches, once the window asks it to stop.
#include "ExactCountThread.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/2-exact/ExactSurjections.h"

namespace {

struct Stopped {};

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

std::unique_ptr<TWorkerThread> StartExactCount(TObject* sender, const exact::ExactRequest& request,
                                               ExactCountReports reports) {
  return std::make_unique<TWorkerThread>(
      sender, [request, reports = std::move(reports)](const TWorkerThread::Context& context) {
        std::string digits;
        try {
          digits = exact::SurjectionCountDigits(request.n, request.m, [&](double done) {
            if (context.StopRequested()) throw Stopped{};
            context.Report([progress = reports.progress, done] { progress(done); });
          });
        } catch (const Stopped&) {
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
