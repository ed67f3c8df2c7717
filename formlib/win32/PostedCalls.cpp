// The calls posted to the window's thread.
#include "formlib/win32/PostedCalls.h"

#include <stdexcept>
#include <utility>

#include "formlib/win32/OwnedWindow.h"

namespace {

constexpr UINT kRunQueued = WM_APP;

}  // namespace

PostedCalls::PostedCalls() {
  RegisterOwnedWindowClass<PostedCalls>(kPostedCallsClassName);
  CreateWindowExW(0, kPostedCallsClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the posted calls' window");
}

PostedCalls::~PostedCalls() {
  const std::lock_guard lock(mutex_);
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

// One message for all the calls queued until it arrives: a thread that reports often fills no
// message queue.
void PostedCalls::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  queued_.push_back(std::move(call));
  if (queued_.size() == 1) PostMessageW(hwnd_, kRunQueued, 0, 0);
}

void PostedCalls::RunQueued() {
  std::deque<std::function<void()>> calls;
  {
    const std::lock_guard lock(mutex_);
    calls.swap(queued_);
  }
  for (const auto& call : calls) call();
}

LRESULT PostedCalls::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunQueued) {
    RunQueued();
    return 0;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
