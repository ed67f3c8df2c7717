// The exact count in a worker beside the page, so that a long count never holds up the window; it
// writes every text the page shows of it (core/4-exact-texts). One request per worker, and the
// page ends a count by ending its worker. The protocol, as ExactWorker.js passes it on:
//   page → worker  {module}: the compiled module, alone to ask for the texts below; and, to
//                  count, nText and mText (the window's fields), shown (what the window showed,
//                  its error's message when failed), failed, and decimal (the window's decimal
//                  symbol, which the numbers of the texts follow).
//   worker → page  {texts: {stopped: [by the user, by a new count, by closing, by the program's
//                  end], outOfMemory}} first, always: the texts the page shows of a worker that
//                  it ends, or that runs out of memory, when this one can no longer say them;
//                  then, for a count, either {refused: text} (no count: the fields or a limit),
//                  or {counting: text}, {progress: share done from 0 to 1, said: text at each
//                  quarter of a long count, else absent}..., and {digits, ready, size, window}:
//                  the digits, and the texts of their announcement, their count and the window's.
// Built without exceptions: a count that runs out of memory all the same ends the worker, as an
// error the page sees.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <variant>

#include "core/2-exact/ExactSurjections.h"
#include "core/4-exact-texts/ExactCountTexts.h"
#include "platform/memory/MachineMemory.h"
#include "shell/web/ExactStages.h"

namespace {

// A share is told once it has grown by this much: a message costs the page a task.
constexpr double kProgressStep = 0.01;
// A count expected to take this long is announced at each quarter too.
constexpr double kAnnouncedSeconds = 2;

// clang-format off
EM_JS(void, PostTexts, (const char* byUser, const char* newCount, const char* closed,
                        const char* programEnd, const char* outOfMemory), {
  postMessage({texts: {stopped: [UTF8ToString(byUser), UTF8ToString(newCount),
                                 UTF8ToString(closed), UTF8ToString(programEnd)],
                       outOfMemory: UTF8ToString(outOfMemory)}});
});
EM_JS(void, PostText, (const char* kind, const char* text), {
  postMessage({[UTF8ToString(kind)]: UTF8ToString(text)});
});
EM_JS(void, PostProgress, (double done, const char* said), {
  postMessage(said ? {progress: done, said: UTF8ToString(said)} : {progress: done});
});
EM_JS(void, PostDigits, (const char* digits, std::size_t length, const char* ready,
                         const char* size, const char* window), {
  postMessage({digits: UTF8ToString(digits, length), ready: UTF8ToString(ready),
               size: UTF8ToString(size), window: UTF8ToString(window)});
});
// The request as ExactWorker.js keeps it: whether it asks for a count, and its flags.
EM_JS(int, RequestsACount, (), { return exactRequest.nText !== undefined; });
EM_JS(int, RequestedWindowFailed, (), { return exactRequest.failed ? 1 : 0; });
EM_JS(int, RequestedDecimalSymbol, (), { return exactRequest.decimal.charCodeAt(0); });
// The request's text of that name in two steps: its length in UTF-8, and its bytes into room
// that the caller makes.
EM_JS(int, RequestedLength, (const char* name), {
  return new TextEncoder().encode(exactRequest[UTF8ToString(name)]).length;
});
EM_JS(void, CopyRequested, (const char* name, char* room), {
  HEAPU8.set(new TextEncoder().encode(exactRequest[UTF8ToString(name)]), room);
});
// The request runs once the module is ready, in a task of its own: a count that runs out of
// memory then ends the worker with an error that the page sees.
EM_JS(void, RunTheRequestSoon, (), { setTimeout(function() { _RunTheRequest(); }); });
// clang-format on

std::string Requested(const char* name) {
  std::string text(static_cast<std::size_t>(RequestedLength(name)), '\0');
  CopyRequested(name, text.data());
  return text;
}

void Count(const exact::ExactRequest& request, const std::string& shown, bool failed,
           const exact::NumberSymbols& symbols) {
  const exact::CountSize size = exact::SizeOfCount(request.n, request.m);
  const std::uint64_t memory = CountableMemory();
  if (exact::LimitsExceeded(size, memory).Any()) {
    PostText("refused", exact::RefusalText(request, size, memory, symbols).c_str());
    return;
  }
  PostText("counting", exact::CountingText(request, symbols).c_str());
  const bool announced = size.estimatedSeconds >= kAnnouncedSeconds;
  double told = 0;
  int quartersTold = 0;
  const std::string digits = CountDigitsOnWorkers(request.n, request.m, [&](double done) {
    if (done < told + kProgressStep) return;
    told = done;
    const int quarters = static_cast<int>(done * 4);
    if (announced && quarters > quartersTold && quarters < 4) {
      quartersTold = quarters;
      PostProgress(done, exact::ProgressText(quarters / 4.0).c_str());
    } else {
      PostProgress(done, nullptr);
    }
  });
  PostDigits(digits.data(), digits.size(), exact::ReadyText(digits.size(), symbols).c_str(),
             exact::DigitCountText(request, digits.size(), symbols).c_str(),
             exact::WindowComparisonText(shown, failed, digits).c_str());
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void RunTheRequest() {
  using exact::StopReason;
  PostTexts(exact::StoppedText(StopReason::ByUser).c_str(),
            exact::StoppedText(StopReason::NewCount).c_str(),
            exact::StoppedText(StopReason::Closed).c_str(),
            exact::StoppedText(StopReason::ProgramEnd).c_str(), exact::OutOfMemoryText().c_str());
  if (!RequestsACount()) return;
  const exact::NumberSymbols symbols =
      exact::SymbolsBeside(static_cast<char>(RequestedDecimalSymbol()));
  const std::string shown = Requested("shown");
  const exact::RequestOrReason read =
      exact::ReadExactRequest(Requested("nText"), Requested("mText"), shown);
  if (const std::string* reason = std::get_if<std::string>(&read)) {
    PostText("refused", reason->c_str());
    return;
  }
  Count(std::get<exact::ExactRequest>(read), shown, RequestedWindowFailed() != 0, symbols);
}

// The module's start, as it is instantiated.
__attribute__((constructor)) static void StartTheRequest() { RunTheRequestSoon(); }
