// The error guard: errors of handlers go to the application's reporter, never into the widgetset
// whose event they came from.
#include "formlib/ErrorGuard.h"

#include <cstdio>
#include <exception>

#include "core/0-errors/Errors.h"
#include "formlib/Application.h"

namespace {

void Report(const Exception& error, TObject* sender) noexcept {
  try {
    if (Application != nullptr && Application->OnError) {
      Application->OnError(error, sender);
      return;
    }
  } catch (...) {
    // The report itself failed; standard error is the last place left to say it.
  }
  std::fprintf(stderr, "%s.\n", error.Message().c_str());
}

// Errors from outside the program's family (a failed allocation, say) are reported alike.
void ReportForeign(const char* message, TObject* sender) noexcept {
  try {
    Report(Exception(message), sender);
  } catch (...) {
    std::fprintf(stderr, "%s.\n", message);
  }
}

}  // namespace

void RunGuarded(TObject* sender, const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const Exception& error) {
    Report(error, sender);
  } catch (const std::exception& error) {
    ReportForeign(error.what(), sender);
  } catch (...) {
    ReportForeign("Unknown error", sender);
  }
}
