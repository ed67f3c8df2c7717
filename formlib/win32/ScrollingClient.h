// The client area of a form: the child window that carries the controls and scrolls them whenever
// it is smaller than the extent of the visible controls, by its bars and by the mouse wheel (Shift
// turning it sideways). It paints the form's colour, and reflects its controls' colour requests
// and notifications back to them (ReflectedMessage.h). Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include "formlib/Widgetset.h"

class ScrollingClient {
 public:
  explicit ScrollingClient(HWND form);
  ~ScrollingClient();
  ScrollingClient(const ScrollingClient&) = delete;
  ScrollingClient& operator=(const ScrollingClient&) = delete;

  HWND Handle() const { return hwnd_; }
  // How far the controls are scrolled: a control at (x, y) stands at (x, y) minus this.
  POINT Offset() const { return offset_; }
  // Scrolls the controls as far towards offset as the bars' ranges allow.
  void SetOffset(POINT offset);
  // The part that shows the controls, without the scroll bars.
  SIZE VisibleSize() const;
  void SetExtent(int width, int height);
  void SetColor(widgetset::Rgb color);

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // The scroll bars' ranges and pages from the extent and the window's size.
  void FitBars();
  // The position on one bar after a scroll-bar request, or the current one.
  int Requested(int bar, WPARAM request) const;
  // Moves the controls to the bars' positions.
  void FollowBars();
  // WM_MOUSEWHEEL, WM_MOUSEHWHEEL: delta in wheel units towards the bar's end.
  void Wheel(int bar, int delta);

  HWND hwnd_ = nullptr;
  SIZE extent_{};
  POINT offset_{};
  // What the wheel has turned short of a whole notch, per bar (SB_HORZ, SB_VERT).
  int wheelRest_[2] = {};
  HBRUSH brush_ = nullptr;
  bool fitting_ = false;
};
