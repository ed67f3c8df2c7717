// What a test sees of the program's windows from outside, under the same wineserver: run as
//   window-probe window CAPTION   the window's outer rectangle; the client area's size, its scroll
//                                 bars and the size of its part that shows the controls; then
//                                 one line per control: class, text, rectangle in that part (as
//                                 scrolled), visible, focused
//   window-probe box              the message box's caption, its texts and whether it shows an icon
//   window-probe endsession TITLE the end of the user's logon, as Windows tells it to the program's
//                                 windows: first asked, then told
// Lines are tab-separated UTF-8; exit code 1 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length,
                      nullptr, nullptr);
  return result;
}

// WM_GETTEXT itself: GetWindowTextW reads only the caption that another process's window was
// created with, not an edit field's text.
std::wstring TextOf(HWND hwnd) {
  constexpr UINT kTimeout = 5000;
  DWORD_PTR length = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeout, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kTimeout, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

void Print(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stdout); }

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

struct Listing {
  HWND client;
  HWND focus;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM listing) {
  const auto& [client, focus] = *reinterpret_cast<Listing*>(listing);
  if (GetParent(control) != client) return TRUE;
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&bounds), 2);
  Print(Utf8(ClassOf(control)) + "\t" + Utf8(TextOf(control)) + "\t" + std::to_string(bounds.left) +
        " " + std::to_string(bounds.top) + " " + std::to_string(bounds.right - bounds.left) + " " +
        std::to_string(bounds.bottom - bounds.top) + "\t" +
        (IsWindowVisible(control) ? "visible" : "hidden") + "\t" +
        (control == focus ? "focused" : "-") + "\n");
  return TRUE;
}

int ProbeWindow(const std::wstring& caption) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  if (window == nullptr) return 1;
  RECT outer{};
  GetWindowRect(window, &outer);
  Print("window\t" + std::to_string(outer.left) + " " + std::to_string(outer.top) + " " +
        std::to_string(outer.right - outer.left) + " " + std::to_string(outer.bottom - outer.top) +
        "\t" + (IsWindowEnabled(window) ? "enabled" : "disabled") + "\n");
  Listing listing{GetWindow(window, GW_CHILD), FocusOf(window)};
  RECT area{};
  GetClientRect(window, &area);
  const LONG style = GetWindowLongW(listing.client, GWL_STYLE);
  RECT shown{};
  GetClientRect(listing.client, &shown);
  Print("client\t" + std::to_string(area.right) + " " + std::to_string(area.bottom) + "\t" +
        ((style & WS_HSCROLL) != 0 ? "horizontal" : "-") + " " +
        ((style & WS_VSCROLL) != 0 ? "vertical" : "-") + "\t" + std::to_string(shown.right) + " " +
        std::to_string(shown.bottom) + "\n");
  EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(&listing));
  return 0;
}

BOOL CALLBACK PrintBoxPart(HWND part, LPARAM /*unused*/) {
  const std::wstring name = ClassOf(part);
  if (_wcsicmp(name.c_str(), L"Static") == 0) {
    if (SendMessageW(part, STM_GETICON, 0, 0) != 0) {
      Print("icon\n");
    } else if (!TextOf(part).empty()) {
      Print("text\t" + Utf8(TextOf(part)) + "\n");
    }
  } else if (_wcsicmp(name.c_str(), L"Button") == 0) {
    Print("button\t" + Utf8(TextOf(part)) + "\n");
  }
  return TRUE;
}

int ProbeBox() {
  // The box on the screen, not a dialog window that wine keeps hidden.
  HWND box = nullptr;
  do {
    box = FindWindowExW(nullptr, box, L"#32770", nullptr);
  } while (box != nullptr && !IsWindowVisible(box));
  if (box == nullptr) return 1;
  Print("caption\t" + Utf8(TextOf(box)) + "\n");
  EnumChildWindows(box, PrintBoxPart, 0);
  return 0;
}

int EndSession(const std::wstring& title) {
  HWND window = FindWindowW(nullptr, title.c_str());
  if (window == nullptr) return 1;
  constexpr UINT kTimeout = 5000;
  DWORD_PTR mayEnd = FALSE;
  SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, kTimeout, &mayEnd);
  if (mayEnd == FALSE) return 1;
  // The program may end before it answers.
  SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, kTimeout, nullptr);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetProcessDPIAware();
  const std::wstring what = argc > 1 ? argv[1] : L"";
  if (what == L"window" && argc > 2) return ProbeWindow(argv[2]);
  if (what == L"box") return ProbeBox();
  if (what == L"endsession" && argc > 2) return EndSession(argv[2]);
  std::fputs("usage: window-probe window CAPTION | box | endsession TITLE\n", stderr);
  return 2;
}
