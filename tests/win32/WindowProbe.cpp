// What a test sees of the program's windows from outside, under the same wineserver: run as
//   window-probe window CAPTION   the window's outer rectangle; the client area's size, its scroll
//                                 bars and the size of its part that shows the controls; then
//                                 one line per control: class, text (a line break as \n),
//                                 rectangle in that part (as scrolled), visible, focused
//   window-probe names CAPTION    one line per edit field: its rectangle in the client area and
//                                 the name that a screen reader reads, asked as readers ask
//   window-probe accessible CAPTION  one line per control: its class, and the name and the value
//                                 that a screen reader reads
//   window-probe box              the message box's caption, its texts and whether it shows an icon
//   window-probe menu             "menu" while a popup menu (a context menu, the system menu) shows
//   window-probe clipboard DIGITS that many digits, on one line, put on the clipboard
//   window-probe clipboardtext    the clipboard's text, a line break as \n
//   window-probe paste CAPTION DIGITS  those digits pasted into the window's focused control, as
//                                 the paste keys paste; prints the seconds it took
//   window-probe plainpaste DIGITS   the same paste into a plain edit field of the probe's own
//   window-probe longestwait CAPTION SECONDS  for that many seconds, the longest that the
//                                 window's thread took to answer, in seconds
// Lines are tab-separated UTF-8; exit code 1 when no such window exists.
#include <windows.h>
// After windows.h.
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/utf16/Utf16Text.h"

namespace {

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

// A text on one line of the listing: each line break as \n.
std::wstring OnOneLine(const std::wstring& text) {
  std::wstring line;
  for (const wchar_t character : text) {
    if (character == L'\n') {
      line += L"\\n";
    } else if (character != L'\r') {
      line += character;
    }
  }
  return line;
}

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
  Print(Utf8(ClassOf(control)) + "\t" + Utf8(OnOneLine(TextOf(control))) + "\t" +
        std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
        std::to_string(bounds.right - bounds.left) + " " +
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

// Defined here: in a static build, oleacc's own definition resolves to an import thunk.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The control's accessible name and value, each "(none)" when it has none.
struct AccessibleTexts {
  std::wstring name;
  std::wstring value;
};

AccessibleTexts AccessibleTextsOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), kAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return {L"(no accessible object)", L"(none)"};
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  const auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    std::wstring result = L"(none)";
    if ((object->*getter)(self, &text) == S_OK && text != nullptr) {
      result = text;
      SysFreeString(text);
    }
    return result;
  };
  AccessibleTexts texts{read(&IAccessible::get_accName), read(&IAccessible::get_accValue)};
  object->Release();
  return texts;
}

std::wstring AccessibleNameOf(HWND control) {
  const std::wstring name = AccessibleTextsOf(control).name;
  return name == L"(none)" ? L"(no name)" : name;
}

BOOL CALLBACK PrintName(HWND control, LPARAM client) {
  if (GetParent(control) != reinterpret_cast<HWND>(client) ||
      _wcsicmp(ClassOf(control).c_str(), L"Edit") != 0) {
    return TRUE;
  }
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, reinterpret_cast<HWND>(client), reinterpret_cast<POINT*>(&bounds), 1);
  Print(std::to_string(bounds.left) + " " + std::to_string(bounds.top) + "\t" +
        Utf8(AccessibleNameOf(control)) + "\n");
  return TRUE;
}

BOOL CALLBACK PrintAccessible(HWND control, LPARAM client) {
  if (GetParent(control) != reinterpret_cast<HWND>(client)) return TRUE;
  const AccessibleTexts texts = AccessibleTextsOf(control);
  Print(Utf8(ClassOf(control)) + "\t" + Utf8(texts.name) + "\t" + Utf8(texts.value) + "\n");
  return TRUE;
}

int ProbeAccessible(const std::wstring& caption) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  if (window == nullptr) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  EnumChildWindows(window, PrintAccessible, reinterpret_cast<LPARAM>(GetWindow(window, GW_CHILD)));
  CoUninitialize();
  return 0;
}

int ProbeNames(const std::wstring& caption) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  if (window == nullptr) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  EnumChildWindows(window, PrintName, reinterpret_cast<LPARAM>(GetWindow(window, GW_CHILD)));
  CoUninitialize();
  return 0;
}

bool PutOnClipboard(const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  return put;
}

int PrintClipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = characters;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  Print(Utf8(OnOneLine(text)) + "\n");
  return 0;
}

// Digits 1 to 9 and 0 over and over, no line break.
std::wstring Digits(int count) {
  std::wstring digits(static_cast<std::size_t>(count), L'0');
  for (std::size_t i = 0; i < digits.size(); ++i)
    digits[i] = static_cast<wchar_t>(L'0' + (i + 1) % 10);
  return digits;
}

// WM_PASTE as the paste keys send it; waits as long as the paste takes.
int TimePaste(HWND field, int digits) {
  if (field == nullptr || !PutOnClipboard(Digits(digits))) return 1;
  const auto start = std::chrono::steady_clock::now();
  SendMessageW(field, WM_PASTE, 0, 0);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  Print(std::to_string(took.count()) + "\n");
  return 0;
}

int PasteIntoWindow(const std::wstring& caption, int digits) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  if (window == nullptr) return 1;
  return TimePaste(FocusOf(window), digits);
}

// Asks the window's thread for an answer (WM_NULL) every 10 ms for that many seconds; prints the
// longest that one answer took, the longest time the window could not be used.
int LongestWait(const std::wstring& caption, int seconds) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  if (window == nullptr) return 1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::chrono::duration<double> longest{0};
  while (std::chrono::steady_clock::now() < end) {
    const auto asked = std::chrono::steady_clock::now();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer);
    longest =
        std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - asked);
    Sleep(10);
  }
  Print(std::to_string(longest.count()) + "\n");
  return 0;
}

// A visible plain edit field as the program's fields are made, without anything of ours.
int PasteIntoPlainField(int digits) {
  HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL, 0, 0,
                               200, 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(field, EM_SETLIMITTEXT, 0, 0);
  UpdateWindow(field);
  const int result = TimePaste(field, digits);
  DestroyWindow(field);
  return result;
}

int ProbeMenu() {
  HWND menu = nullptr;
  do {
    menu = FindWindowExW(nullptr, menu, L"#32768", nullptr);
  } while (menu != nullptr && !IsWindowVisible(menu));
  if (menu == nullptr) return 1;
  Print("menu\n");
  return 0;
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetProcessDPIAware();
  const std::wstring what = argc > 1 ? argv[1] : L"";
  if (what == L"window" && argc > 2) return ProbeWindow(argv[2]);
  if (what == L"names" && argc > 2) return ProbeNames(argv[2]);
  if (what == L"accessible" && argc > 2) return ProbeAccessible(argv[2]);
  if (what == L"box") return ProbeBox();
  if (what == L"menu") return ProbeMenu();
  if (what == L"clipboardtext") return PrintClipboard();
  if (what == L"clipboard" && argc > 2) return PutOnClipboard(Digits(_wtoi(argv[2]))) ? 0 : 1;
  if (what == L"paste" && argc > 3) return PasteIntoWindow(argv[2], _wtoi(argv[3]));
  if (what == L"plainpaste" && argc > 2) return PasteIntoPlainField(_wtoi(argv[2]));
  if (what == L"longestwait" && argc > 3) return LongestWait(argv[2], _wtoi(argv[3]));
  std::fputs(
      "usage: window-probe window CAPTION | names CAPTION | accessible CAPTION | box | menu |\n"
      "       clipboard DIGITS | clipboardtext | paste CAPTION DIGITS | plainpaste DIGITS |\n"
      "       longestwait CAPTION SECONDS\n",
      stderr);
  return 2;
}
