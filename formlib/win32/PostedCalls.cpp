// The calls posted to the application's thread.
#include "formlib/win32/PostedCalls.h"

#include <stdexcept>
#include <utility>

#include "formlib/win32/OwnedWindow.h"

namespace {

constexpr wchar_t kClassName[] = L"SuriettivePostedCalls";
constexpr UINT kRunPosted = WM_APP + 1;

}  // namespace

PostedCalls::PostedCalls() {
  RegisterOwnedWindowClass<PostedCalls>(kClassName);
  CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the window of posted calls");
}

PostedCalls::~PostedCalls() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void PostedCalls::Post(std::function<void()> call) {
  {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  PostMessageW(hwnd_, kRunPosted, 0, 0);
}

LRESULT PostedCalls::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunPosted) return DefWindowProcW(hwnd_, message, wParam, lParam);
  // One message per post: the calls posted until now, each once, in their order.
  std::deque<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(calls_);
  }
  for (const auto& call : due) call();
  return 0;
}
