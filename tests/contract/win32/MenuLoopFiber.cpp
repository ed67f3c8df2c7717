// The fiber that the Win32 driver runs a menu's loop on.
#include "tests/contract/win32/MenuLoopFiber.h"

#include <windows.h>

#include <stdexcept>

namespace contract {
namespace {

// How often the fiber looks for a menu that waits.
constexpr UINT kWatchMilliseconds = 10;

LPVOID caseFiber = nullptr;
LPVOID workFiber = nullptr;
// A copy: the case goes on, and its caller's work goes, while the work runs in a menu.
std::function<void()> pendingWork;
bool working = false;
bool menuWaiting = false;

bool MenuShows() {
  HWND menu = nullptr;
  do {
    menu = FindWindowExW(nullptr, menu, L"#32768", nullptr);
  } while (menu != nullptr && !(IsWindowVisible(menu) &&
                                GetWindowThreadProcessId(menu, nullptr) == GetCurrentThreadId()));
  return menu != nullptr;
}

// Inside the menu's loop, which runs the thread's timers: the case goes on beside it.
void CALLBACK WatchForMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (menuWaiting || !MenuShows()) return;
  menuWaiting = true;
  SwitchToFiber(caseFiber);
  menuWaiting = false;
}

void CALLBACK WorkFiber(LPVOID) {
  for (;;) {
    const UINT_PTR watch = SetTimer(nullptr, 0, kWatchMilliseconds, WatchForMenu);
    pendingWork();
    KillTimer(nullptr, watch);
    working = false;
    SwitchToFiber(caseFiber);
  }
}

}  // namespace

void RunBesideMenus(const std::function<void()>& work) {
  if (working) throw std::logic_error("a menu's loop already runs");
  if (caseFiber == nullptr) {
    caseFiber = ConvertThreadToFiber(nullptr);
    workFiber = CreateFiber(0, WorkFiber, nullptr);
    if (caseFiber == nullptr || workFiber == nullptr) throw std::runtime_error("no fibers");
  }
  pendingWork = work;
  working = true;
  SwitchToFiber(workFiber);
}

bool MenuLoopWaiting() { return working && menuWaiting; }

void ResumeMenuLoop() {
  if (MenuLoopWaiting()) SwitchToFiber(workFiber);
}

}  // namespace contract
