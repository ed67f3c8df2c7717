// The program's taskbar window: visible but 0 × 0, it bears the application's title and icon on
// the taskbar and owns the forms and the message box, so that those have no taskbar entries of
// their own. It hears what Windows says to the whole program: the taskbar's Close, the end of the
// session, a change of the regional settings. Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include <functional>

class TaskbarWindow {
 public:
  // onEndRequest: the user's logon session ends.
  TaskbarWindow(std::function<void()> onSettingsChanged, std::function<void()> onEndRequest);
  ~TaskbarWindow();
  TaskbarWindow(const TaskbarWindow&) = delete;
  TaskbarWindow& operator=(const TaskbarWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  // The main form, which the taskbar's Close and the taskbar entry's activation go to.
  void SetMainForm(HWND form) { mainForm_ = form; }

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  std::function<void()> onSettingsChanged_;
  std::function<void()> onEndRequest_;
  HWND hwnd_ = nullptr;
  HWND mainForm_ = nullptr;
};
