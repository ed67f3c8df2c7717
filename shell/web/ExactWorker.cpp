// The exact count in a worker beside the page, so that a long count never holds up the window:
// the page asks for N onto M, the worker answers with the share done now and then and at the end
// with the count's digits, or with the size of a count too large to make here. It is built without
// exceptions: a count that runs out of memory all the same ends the worker, as an error the page
// sees.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "core/2-exact/ExactSurjections.h"
#include "platform/memory/MachineMemory.h"
#include "shell/web/ExactStages.h"

namespace {

// A share is told once it has grown by this much: a message costs the page a task.
constexpr double kProgressStep = 0.01;

// clang-format off
EM_JS(void, PostProgress, (double done), { postMessage({progress: done}); });
EM_JS(void, PostDigits, (const char* digits, std::size_t length), {
  postMessage({digits: UTF8ToString(digits, length)});
});
EM_JS(void, PostRefusal, (double digits, double bytes), {
  postMessage({refused: {digits: digits, bytes: bytes}});
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void CountExactly(std::uint32_t n, std::uint32_t m) {
  const exact::CountSize size = exact::SizeOfCount(n, m);
  if (exact::TooLargeToStart(size, CountableMemory())) {
    PostRefusal(static_cast<double>(size.decimalDigits), static_cast<double>(size.peakBytes));
    return;
  }
  double told = 0;
  const std::string digits = CountDigitsOnWorkers(n, m, [&told](double done) {
    if (done >= told + kProgressStep) {
      told = done;
      PostProgress(done);
    }
  });
  PostDigits(digits.data(), digits.size());
}
