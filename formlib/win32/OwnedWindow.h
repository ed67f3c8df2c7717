// Window classes of ours whose windows each belong to one C++ object: the object is passed as the
// window's creation parameter, learns its handle as the window is created, and answers its
// messages. Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include <stdexcept>

// The window procedure of Owner's windows. Owner befriends it, keeps the handle in hwnd_ (null
// once the window is gone) and answers through Handle(message, wParam, lParam).
template <class Owner>
LRESULT CALLBACK OwnedWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    owner->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The window's last message: the object no longer has it.
    owner->hwnd_ = nullptr;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return owner->Handle(message, wParam, lParam);
}

// Registers Owner's window class under className once per process, with the arrow as its cursor.
template <class Owner>
void RegisterOwnedWindowClass(const wchar_t* className) {
  static const ATOM atom = [className] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = OwnedWindowProcedure<Owner>;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = className;
    return RegisterClassExW(&type);
  }();
  if (atom == 0) throw std::runtime_error("cannot register a window class");
}
