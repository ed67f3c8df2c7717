// The program's taskbar window.
#include "formlib/win32/TaskbarWindow.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "formlib/win32/OwnedWindow.h"

namespace {

constexpr wchar_t kClassName[] = L"SuriettiveTaskbar";

bool AnnouncesRegionalSettings(LPARAM lParam) {
  const auto* section = reinterpret_cast<const wchar_t*>(lParam);
  return section != nullptr && std::wstring_view(section) == L"intl";
}

}  // namespace

TaskbarWindow::TaskbarWindow(std::function<void()> onSettingsChanged,
                             std::function<void()> onEndRequest)
    : onSettingsChanged_(std::move(onSettingsChanged)), onEndRequest_(std::move(onEndRequest)) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = OwnedWindowProcedure<TaskbarWindow>;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = kClassName;
  if (RegisterClassExW(&type) == 0) {
    throw std::runtime_error("cannot register the taskbar window's class");
  }
  // Centred on the screen, where a window that the program opens unplaced goes.
  CreateWindowExW(0, kClassName, L"",
                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the taskbar window");
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

TaskbarWindow::~TaskbarWindow() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
}

LRESULT TaskbarWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The taskbar's Close: the main form decides, as for its own close button.
      if (mainForm_ != nullptr) PostMessageW(mainForm_, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      // Chosen on the taskbar: the main form takes over, unless a box holds it disabled.
      if (LOWORD(wParam) != WA_INACTIVE && mainForm_ != nullptr && IsWindowEnabled(mainForm_) &&
          IsWindowVisible(mainForm_)) {
        SetActiveWindow(mainForm_);
        return 0;
      }
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The end of the user's logon: the form library ends the loop.
      if (wParam != FALSE) onEndRequest_();
      return 0;
    case WM_SETTINGCHANGE:
      if (AnnouncesRegionalSettings(lParam)) onSettingsChanged_();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
