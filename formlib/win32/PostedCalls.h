// The calls that the program's other threads post to the application's thread: kept under a lock,
// and run by a message-only window of the widgetset's as its loop dispatches the message that each
// post sends it. Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

class PostedCalls {
 public:
  PostedCalls();
  // The calls still pending go with it, never run.
  ~PostedCalls();
  PostedCalls(const PostedCalls&) = delete;
  PostedCalls& operator=(const PostedCalls&) = delete;

  // From any thread.
  void Post(std::function<void()> call);

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  std::mutex mutex_;
  std::deque<std::function<void()>> calls_;
};
