// The Win32 driver's keyboard and mouse, by SendInput, as a user's devices send them.
#include "tests/contract/win32/UserInput.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace contract {
namespace {

INPUT KeyInput(WORD virtualKey, bool extended, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Coordinates on the virtual desktop, 0 to 65535 across it, landing on the pixel itself.
LONG Normalized(LONG value, int originMetric, int extentMetric) {
  const LONG extent = GetSystemMetrics(extentMetric);
  return ((value - GetSystemMetrics(originMetric)) * 65536 + extent - 1) / extent;
}

INPUT MouseInput(POINT onScreen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalized(onScreen.x, SM_XVIRTUALSCREEN, SM_CXVIRTUALSCREEN);
  input.mi.dy = Normalized(onScreen.y, SM_YVIRTUALSCREEN, SM_CYVIRTUALSCREEN);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  return input;
}

// Two clicks close together in time and place on one window make a double click: a user's
// separate clicks are apart by more.
void WaitOutDoubleClick(POINT onScreen) {
  static HWND lastWindow = nullptr;
  static POINT last{};
  static DWORD lastTime = 0;
  const HWND window = WindowFromPoint(onScreen);
  const bool nearby = window == lastWindow &&
                      std::abs(onScreen.x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                      std::abs(onScreen.y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const DWORD since = GetTickCount() - lastTime;
  if (nearby && since <= GetDoubleClickTime()) Sleep(GetDoubleClickTime() - since + 1);
  lastWindow = window;
  last = onScreen;
  lastTime = GetTickCount();
}

}  // namespace

void SendKeyStroke(WORD virtualKey, Modifiers modifiers, bool extended) {
  std::vector<WORD> held;
  if (modifiers.ctrl) held.push_back(VK_LCONTROL);
  if (modifiers.alt) held.push_back(VK_LMENU);
  if (modifiers.shift) held.push_back(VK_LSHIFT);
  std::vector<INPUT> inputs;
  for (const WORD modifier : held) inputs.push_back(KeyInput(modifier, false, false));
  inputs.push_back(KeyInput(virtualKey, extended, false));
  inputs.push_back(KeyInput(virtualKey, extended, true));
  for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
    inputs.push_back(KeyInput(*modifier, false, true));
  }
  Send(inputs);
}

void SendCharacter(wchar_t character) {
  const SHORT key = VkKeyScanW(character);
  constexpr int kShiftOnly = 1;
  if (key != -1 && (HIBYTE(key) & ~kShiftOnly) == 0) {
    SendKeyStroke(LOBYTE(key), {.shift = HIBYTE(key) == kShiftOnly}, false);
    return;
  }
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE;
  INPUT release = input;
  release.ki.dwFlags |= KEYEVENTF_KEYUP;
  Send({input, release});
}

void SendClick(POINT onScreen, Button button) {
  WaitOutDoubleClick(onScreen);
  const bool left = button == Button::Left;
  Send({MouseInput(onScreen, MOUSEEVENTF_MOVE),
        MouseInput(onScreen, left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN),
        MouseInput(onScreen, left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
}

void SendDrag(POINT from, POINT to) {
  WaitOutDoubleClick(from);
  const POINT halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
  Send({MouseInput(from, MOUSEEVENTF_MOVE), MouseInput(from, MOUSEEVENTF_LEFTDOWN),
        MouseInput(halfway, MOUSEEVENTF_MOVE), MouseInput(to, MOUSEEVENTF_MOVE),
        MouseInput(to, MOUSEEVENTF_LEFTUP)});
}

std::optional<POINT> PointOnPart(HWND window, LRESULT part) {
  RECT area{};
  GetWindowRect(window, &area);
  // The parts that a click reaches outside the client area lie along the window's edges, the
  // caption's buttons within a caption and a frame of them; a window's hit test is slow under
  // wine, so they are looked for on a grid, the edges' last pixels included.
  const LONG band = 2 * (GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME));
  constexpr LONG kStep = 3;
  const auto along = [](LONG from, LONG to) {
    std::vector<LONG> values;
    for (LONG value = from; value < to - 1; value += kStep) values.push_back(value);
    values.push_back(to - 1);
    return values;
  };
  std::vector<POINT> hits;
  for (const LONG y : along(area.top, area.bottom)) {
    const bool acrossTheWindow = y < area.top + band || y >= area.bottom - band;
    for (const LONG x : along(area.left, area.right)) {
      if (!acrossTheWindow && x >= area.left + band && x < area.right - band) continue;
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == part) hits.push_back({x, y});
    }
  }
  if (hits.empty()) return std::nullopt;
  // The hit nearest the middle of them all: a corner's part bends round the client area.
  RECT bounds{hits[0].x, hits[0].y, hits[0].x, hits[0].y};
  for (const POINT& hit : hits) {
    bounds = {std::min(bounds.left, hit.x), std::min(bounds.top, hit.y),
              std::max(bounds.right, hit.x), std::max(bounds.bottom, hit.y)};
  }
  const POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  const auto distance = [middle](const POINT& hit) {
    return (hit.x - middle.x) * (hit.x - middle.x) + (hit.y - middle.y) * (hit.y - middle.y);
  };
  return *std::min_element(hits.begin(), hits.end(), [&](const POINT& one, const POINT& other) {
    return distance(one) < distance(other);
  });
}

}  // namespace contract
