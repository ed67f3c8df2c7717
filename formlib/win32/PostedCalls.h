// The calls that the program's other threads post to the window's thread: a queue guarded by a
// mutex, and a message-only window that a private message wakes, so that the thread's message
// loop (and a message box's, or a menu's) runs them in the order posted. Used inside the Win32
// widgetset only.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

// The class of the window that runs them.
inline constexpr wchar_t kPostedCallsClassName[] = L"SuriettivePostedCalls";

class PostedCalls {
 public:
  // On the window's thread.
  PostedCalls();
  // The calls still queued go without running.
  ~PostedCalls();
  PostedCalls(const PostedCalls&) = delete;
  PostedCalls& operator=(const PostedCalls&) = delete;

  // From any thread.
  void Post(std::function<void()> call);

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void RunQueued();

  HWND hwnd_ = nullptr;
  std::mutex mutex_;
  // Guarded by mutex_; a message is on its way to the window whenever it holds calls.
  std::deque<std::function<void()>> queued_;
};
