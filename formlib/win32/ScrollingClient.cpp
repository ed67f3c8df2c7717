// The scrolled client area of a form.
#include "formlib/win32/ScrollingClient.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "formlib/win32/OwnedWindow.h"
#include "formlib/win32/ReflectedMessage.h"
#include "formlib/win32/Win32Graphics.h"

namespace {

// Shows a form's controls through a child window that scrolls over a larger area. The scroll bars
// hold the wanted position: the wheel, a bar's own messages, SetOffset and a new size or extent
// all act on the bars first. FollowBars then moves the contents by the difference from offset_,
// which records where they stand now. Handle receives the window's messages, and also sends colour
// requests and commands back to the controls they came from.
constexpr wchar_t kClassName[] = L"SuriettiveClient";
// What a click on a scroll bar's arrow moves.
constexpr int kLine = 8;

}  // namespace

ScrollingClient::ScrollingClient(HWND form) : brush_(CreateSolidBrush(ToColorRef(FaceColor()))) {
  RegisterOwnedWindowClass<ScrollingClient>(kClassName);
  // Messages reach Handle before this call returns, so the members it uses, brush_ among them,
  // must be ready by now.
  CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, form,
                  nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create a form's client area");
}

ScrollingClient::~ScrollingClient() { DeleteObject(brush_); }

void ScrollingClient::SetExtent(int width, int height) {
  extent_ = {width, height};
  FitBars();
}

void ScrollingClient::SetOffset(POINT offset) {
  // The system keeps the position within the bar's range, so an offset too large or negative ends
  // at the nearest end.
  SetScrollPos(hwnd_, SB_HORZ, offset.x, TRUE);
  SetScrollPos(hwnd_, SB_VERT, offset.y, TRUE);
  FollowBars();
}

SIZE ScrollingClient::VisibleSize() const {
  RECT area{};
  GetClientRect(hwnd_, &area);
  return {area.right, area.bottom};
}

void ScrollingClient::SetColor(widgetset::Rgb color) {
  DeleteObject(brush_);
  brush_ = CreateSolidBrush(ToColorRef(color));
  // The whole area is erased again, which paints it with the new brush.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void ScrollingClient::FitBars() {
  // Showing or hiding a bar resizes the client area, which fits the bars again.
  if (fitting_) return;
  fitting_ = true;
  // One bar can make the other necessary. With an extent of 100 by 100 in an area of 100 by 90,
  // the first pass shows only the vertical bar; that narrows the area below 100, and the second
  // pass shows the horizontal one.
  for (int pass = 0; pass < 2; ++pass) {
    RECT area{};
    GetClientRect(hwnd_, &area);
    for (const auto& [bar, extent, page] : {std::tuple{SB_HORZ, extent_.cx, area.right},
                                            std::tuple{SB_VERT, extent_.cy, area.bottom}}) {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_RANGE | SIF_PAGE;
      // The range includes its last value. An extent of 500 with a page of 200 gives 0 to 499, and
      // the furthest position is 499 - 199 = 300, which shows the last 200 pixels.
      info.nMax = std::max(0, static_cast<int>(extent) - 1);
      info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(page)));
      SetScrollInfo(hwnd_, bar, &info, TRUE);
    }
  }
  fitting_ = false;
  // A smaller extent or a larger page can pull a bar's position back, and the contents must
  // follow.
  FollowBars();
}

// Only computes the position, which may lie outside the range, such as -8 for a line up from 0;
// SetScrollPos then limits it.
int ScrollingClient::Requested(int bar, WPARAM request) const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, bar, &info);
  const int page = static_cast<int>(info.nPage);
  switch (LOWORD(request)) {
    case SB_LINEUP:
      return info.nPos - kLine;
    case SB_LINEDOWN:
      return info.nPos + kLine;
    case SB_PAGEUP:
      return info.nPos - page;
    case SB_PAGEDOWN:
      return info.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The full 32-bit position; the message itself carries only 16 bits of it.
      return info.nTrackPos;
    case SB_TOP:
      return info.nMin;
    case SB_BOTTOM:
      return info.nMax;
    default:
      return info.nPos;
  }
}

void ScrollingClient::FollowBars() {
  const POINT target{GetScrollPos(hwnd_, SB_HORZ), GetScrollPos(hwnd_, SB_VERT)};
  if (target.x == offset_.x && target.y == offset_.y) return;
  // Contents move against the bar: from 40 to 60 they shift by -20, upwards. The child controls
  // move along.
  ScrollWindowEx(hwnd_, offset_.x - target.x, offset_.y - target.y, nullptr, nullptr, nullptr,
                 nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  offset_ = target;
}

void ScrollingClient::Wheel(int bar, int delta) {
  // Stays 3 if the setting cannot be read.
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  int& rest = wheelRest_[bar == SB_HORZ ? 0 : 1];
  rest += delta;
  // Fine wheels send parts of a notch (120). Three turns of 50 add up to 150: one notch now, with
  // 30 kept for the next turn on this bar.
  const int notches = rest / WHEEL_DELTA;
  rest %= WHEEL_DELTA;
  if (notches == 0) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS | SIF_PAGE;
  GetScrollInfo(hwnd_, bar, &info);
  // The desktop's setting: so many lines a notch, or a page.
  const int step =
      lines == WHEEL_PAGESCROLL ? static_cast<int>(info.nPage) : static_cast<int>(lines) * kLine;
  SetScrollPos(hwnd_, bar, info.nPos + notches * step, TRUE);
  FollowBars();
}

LRESULT ScrollingClient::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area{};
      GetClientRect(hwnd_, &area);
      FillRect(reinterpret_cast<HDC>(wParam), &area, brush_);
      return 1;
    }
    case WM_SIZE:
      FitBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
      SetScrollPos(hwnd_, bar, Requested(bar, wParam), TRUE);
      FollowBars();
      return 0;
    }
    case WM_MOUSEWHEEL:
      // Turned away from the user, the wheel scrolls up, or left with Shift held.
      Wheel((GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0 ? SB_HORZ : SB_VERT,
            -GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_MOUSEHWHEEL:
      // Not negated, unlike the vertical wheel: a positive delta here already means right.
      Wheel(SB_HORZ, GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      // Each control answers for itself.
      if (const LRESULT brush =
              SendMessageW(reinterpret_cast<HWND>(lParam), Reflected(message), wParam, lParam)) {
        return brush;
      }
      break;
    case WM_COMMAND:
      // Zero for a menu or an accelerator, where no control exists to send the command back to.
      if (lParam != 0) {
        SendMessageW(reinterpret_cast<HWND>(lParam), Reflected(message), wParam, lParam);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
