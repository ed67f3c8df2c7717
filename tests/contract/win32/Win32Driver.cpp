// The contract's driver on the Win32 widgetset: in-process under wine, keys and clicks posted to
// the focused control's window with the keyboard state set as the keyboard would leave it, and the
// posted messages run through the thread's queue as the message loop runs them.
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ExactCountForm.h"
#include "formlib/Application.h"
#include "formlib/win32/Win32Capabilities.h"
#include "formlib/win32/Win32Peers.h"
#include "platform/utf16/Utf16Text.h"
#include "tests/contract/ContractFixture.h"

namespace contract {
namespace {

// Long enough for the loop to take a quit request that an action left.
constexpr UINT kSettleMilliseconds = 200;
constexpr int kLoopRanOn = 99;
constexpr DWORD kPatienceMilliseconds = 5000;

HWND WindowOfForm(const TForm& form) { return static_cast<Win32FormPeer&>(form.Peer()).Handle(); }
HWND FormWindow() { return WindowOfForm(*Form1); }

// The control's window, among those of every form of the program.
HWND WindowOf(const std::string& name) {
  struct Search {
    const widgetset::ControlPeer* peer;
    HWND found;
  } search{&ControlNamed(name).Peer(), nullptr};
  for (const TForm* form : TForm::Existing()) {
    EnumChildWindows(
        WindowOfForm(*form),
        [](HWND child, LPARAM data) -> BOOL {
          auto& wanted = *reinterpret_cast<Search*>(data);
          if (Win32Control::Of(child) != wanted.peer) return TRUE;
          wanted.found = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) break;
  }
  return search.found;
}

// The form whose window holds the control's.
const TForm& FormOf(HWND control) {
  const HWND root = GetAncestor(control, GA_ROOT);
  for (const TForm* form : TForm::Existing()) {
    if (WindowOfForm(*form) == root) return *form;
  }
  return *Form1;
}

std::string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

// Runs what the queue holds, as the message loop would.
void RunQueued() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that is waiting for it
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

WPARAM VirtualKey(Key key) {
  switch (key) {
    case Key::Tab:
      return VK_TAB;
    case Key::Enter:
    case Key::KeypadEnter:
      return VK_RETURN;
    case Key::Space:
      return VK_SPACE;
    case Key::Escape:
      return VK_ESCAPE;
    case Key::Left:
      return VK_LEFT;
    case Key::Right:
      return VK_RIGHT;
    case Key::Up:
      return VK_UP;
    case Key::Down:
      return VK_DOWN;
    case Key::Backspace:
      return VK_BACK;
    case Key::Menu:
      return VK_APPS;
    case Key::F10:
      return VK_F10;
    case Key::A:
      return 'A';
    case Key::C:
      return 'C';
  }
  return 0;
}

// Down and up on the focused window with the modifiers held; extended: the keypad's Enter.
void Stroke(WPARAM virtualKey, Modifiers modifiers, bool extended = false) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  const auto hold = [&](int key, bool down) { state[key] = down ? 0x80 : 0; };
  hold(VK_SHIFT, modifiers.shift);
  hold(VK_CONTROL, modifiers.ctrl);
  hold(VK_MENU, modifiers.alt);
  SetKeyboardState(state);
  const HWND focus = GetFocus();
  const LPARAM scan =
      static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
  const LPARAM down = 1 | scan | (extended ? 1 << 24 : 0);
  PostMessageW(focus, modifiers.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, down);
  RunQueued();
  PostMessageW(GetFocus(), modifiers.alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
               down | (1 << 30) | (1U << 31));
  RunQueued();
  hold(VK_SHIFT, false);
  hold(VK_CONTROL, false);
  hold(VK_MENU, false);
  SetKeyboardState(state);
}

// The program-modal box, when one of this thread's windows is it.
HWND OpenBox() {
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&box));
  return box;
}

// What the box showed: for the timer that watches for it inside the box's own loop.
std::optional<SeenBox>* seenBox = nullptr;

void CALLBACK PressOkOnBox(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = OpenBox();
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  constexpr int kMessageText = 0xFFFF;
  *seenBox = SeenBox{WindowText(GetDlgItem(box, kMessageText)), WindowText(box),
                     IsWindowEnabled(FormWindow()) != FALSE};
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The action to do once the loop runs.
const std::function<void()>* loopAction = nullptr;

void CALLBACK DoLoopAction(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  (*loopAction)();
}

void CALLBACK EndLoop(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  PostQuitMessage(kLoopRanOn);
}

// A popup menu while it tracks the mouse and the keys in its own loop: what to do with it there.
struct MenuVisit {
  std::vector<std::string> items;  // its captions, separators left out
  std::string choose;              // the caption to click; empty: read it and close it with Esc
  bool visited = false;
};
MenuVisit* menuVisit = nullptr;

// The visible popup menu of this thread, when one is open.
HWND OpenMenuWindow() {
  HWND menu = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&menu));
  return menu;
}

// From inside the menu's loop: reads the items, then goes up from the end to the one to choose
// and presses Enter (Up from no item, or from the first, goes to the last), or presses Esc.
void VisitMenu(HWND window) {
  if (menuVisit == nullptr || menuVisit->visited || window == nullptr) return;
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  menuVisit->visited = true;
  std::size_t chosen = 0;
  bool found = false;
  for (int item = 0; item < GetMenuItemCount(menu); ++item) {
    wchar_t caption[128] = {};
    if (GetMenuStringW(menu, static_cast<UINT>(item), caption, 128, MF_BYPOSITION) == 0) continue;
    std::wstring text(caption);
    text = text.substr(0, text.find(L'\t'));
    std::erase(text, L'&');
    menuVisit->items.push_back(Utf8(text));
    if (menuVisit->items.back() == menuVisit->choose) {
      chosen = menuVisit->items.size() - 1;
      found = true;
    }
  }
  const auto key = [window](WPARAM virtualKey) {
    PostMessageW(window, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(window, WM_KEYUP, virtualKey, 1 | (1 << 30) | (1U << 31));
  };
  if (!found) {
    key(VK_ESCAPE);
    return;
  }
  for (std::size_t step = chosen; step < menuVisit->items.size(); ++step) key(VK_UP);
  key(VK_RETURN);
}

// The menu's loop tells its owner once it waits for the user: WM_ENTERIDLE, with the menu's window.
LRESULT CALLBACK WatchForMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_ENTERIDLE && call->wParam == MSGF_MENU) {
    VisitMenu(call->lParam != 0 ? reinterpret_cast<HWND>(call->lParam) : OpenMenuWindow());
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs the queue until the condition holds or the patience runs out.
bool Eventually(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > kPatienceMilliseconds) return false;
    RunQueued();
    Sleep(5);
  }
  return true;
}

class Win32Driver final : public Driver {
 public:
  widgetset::Capabilities Supports() const override { return kWin32Capabilities; }

  void Start(int /*pixelsPerInch*/) override {
    // The screen's density is wine's, read once per process: RunUnderWine.sh sets it per run.
    application_ = StartProgram("contract-win32");
  }

  void Show() override {
    Form1->Show();
    ASSERT_TRUE(Eventually([] { return GetActiveWindow() == FormWindow(); }))
        << "Form1 never became active";
    ASSERT_TRUE(Eventually([] { return GetFocus() == WindowOf("Edit1"); }))
        << "the N field never took the focus";
  }

  void Finish() override {
    application_.reset();
    RunQueued();
  }

  void Press(Key key, Modifiers modifiers) override {
    Stroke(VirtualKey(key), modifiers, key == Key::KeypadEnter);
  }

  void Type(const std::string& text) override {
    for (const wchar_t character : Utf16(text)) {
      const SHORT key = VkKeyScanW(character);
      Stroke(LOBYTE(key), {.shift = (HIBYTE(key) & 1) != 0});
    }
  }

  void Paste(const std::string& text) override {
    const std::wstring wide = Utf16(text);
    ASSERT_TRUE(OpenClipboard(FormWindow())) << "the clipboard is held";
    EmptyClipboard();
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    Stroke('V', kCtrl);
  }

  // The pointer goes there first: a field that follows a held button selects up to the pointer.
  void Click(const std::string& control, TPoint at) override {
    const HWND window = WindowOf(control);
    POINT onScreen{at.X, at.Y};
    ClientToScreen(window, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    RunQueued();
    const LPARAM point = MAKELPARAM(at.X, at.Y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    RunQueued();
    PostMessageW(window, WM_LBUTTONUP, 0, point);
    RunQueued();
  }

  void ResizeClient(TSize size) override {
    RECT outer{};
    RECT client{};
    GetWindowRect(FormWindow(), &outer);
    GetClientRect(FormWindow(), &client);
    SetWindowPos(FormWindow(), nullptr, 0, 0,
                 size.Width + (outer.right - outer.left) - client.right,
                 size.Height + (outer.bottom - outer.top) - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RunQueued();
  }

  void Close() override {
    PostMessageW(FormWindow(), WM_CLOSE, 0, 0);
    RunQueued();
  }

  // Windows asks the program's top window, the taskbar window that owns the forms, as the logon
  // session ends.
  void EndSession() override {
    const HWND taskbarWindow = GetWindow(FormWindow(), GW_OWNER);
    SendMessageW(taskbarWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SendMessageW(taskbarWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }

  // A window of another class stands for the other program's.
  void SwitchAwayAndBack() override {
    const HWND other = CreateWindowExW(0, L"STATIC", L"elsewhere", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                       100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr) << "no other window";
    ShowWindow(other, SW_SHOW);
    SetForegroundWindow(other);
    EXPECT_TRUE(Eventually([other] { return GetActiveWindow() == other; }))
        << "the other window never became active";
    SetForegroundWindow(FormWindow());
    EXPECT_TRUE(Eventually([] { return GetActiveWindow() == FormWindow(); }))
        << "Form1 was not activated again";
    DestroyWindow(other);
    RunQueued();
  }

  void PlaceCaret(const std::string& edit, int position) override {
    SendMessageW(WindowOf(edit), EM_SETSEL, position, position);
  }

  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    loopAction = &action;
    const UINT_PTR start = SetTimer(nullptr, 0, 0, DoLoopAction);
    const UINT_PTR settle = SetTimer(nullptr, 0, kSettleMilliseconds, EndLoop);
    const int exitCode = Application->Run();
    KillTimer(nullptr, start);
    KillTimer(nullptr, settle);
    loopAction = nullptr;
    if (exitCode == kLoopRanOn) return std::nullopt;
    return exitCode;
  }

  std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action) override {
    std::optional<SeenBox> seen;
    seenBox = &seen;
    const UINT_PTR watch = SetTimer(nullptr, 0, 10, PressOkOnBox);
    action();
    KillTimer(nullptr, watch);
    seenBox = nullptr;
    EXPECT_TRUE(Eventually([] { return GetActiveWindow() == FormWindow(); }))
        << "Form1 was not active again";
    return seen;
  }

  std::string Focused() const override {
    const HWND focus = GetFocus();
    if (focus == nullptr) return "nothing";
    for (const auto& [name, control] : ProgramControls()) {
      if (WindowOf(std::string(name)) == focus) return std::string(name);
    }
    return "elsewhere";
  }

  std::string Text(const std::string& control) const override {
    return WindowText(WindowOf(control));
  }

  bool Shown(const std::string& control) const override {
    return IsWindowVisible(WindowOf(control)) != FALSE;
  }

  // The caret stands at the selection's end, where selecting all and clicking leave it.
  Selection SelectionIn(const std::string& edit) const override {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(WindowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = Utf16(Text(edit));
    return {Utf8(text.substr(start, end - start)), static_cast<int>(end)};
  }

  bool DefaultLooking(const std::string& button) const override {
    return (GetWindowLongW(WindowOf(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  }

  // Where the control stands in the scrolled client area, plus how far that is scrolled.
  TRect Bounds(const std::string& control) const override {
    const HWND window = WindowOf(control);
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    const TPoint scrolled = FormOf(window).Peer().ScrollPosition();
    return {rect.left + scrolled.X, rect.top + scrolled.Y, rect.right - rect.left,
            rect.bottom - rect.top};
  }

  TSize ClientSize() const override { return Form1->Peer().ClientSize(); }
  TPoint ScrollPosition() const override { return Form1->Peer().ScrollPosition(); }
  bool FormEnabled() const override { return IsWindowEnabled(FormWindow()) != FALSE; }

  // A popup menu runs its own loop until it closes, so the menu that the case opens is opened
  // anew by the same input each time the case looks at it or chooses from it.
  void OpenContextMenu(const std::string& edit, MenuWay way) override {
    menuOpener_ = [this, edit, way] {
      switch (way) {
        case MenuWay::RightClick: {
          const HWND window = WindowOf(edit);
          RECT area{};
          GetClientRect(window, &area);
          POINT at{area.right / 2, area.bottom / 2};
          POINT onScreen = at;
          ClientToScreen(window, &onScreen);
          SetCursorPos(onScreen.x, onScreen.y);
          PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
          RunQueued();
          PostMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
          RunQueued();
          return;
        }
        case MenuWay::MenuKey:
          Press(Key::Menu, {});
          return;
        case MenuWay::ShiftF10:
          Press(Key::F10, kShift);
          return;
      }
    };
  }

  std::vector<std::string> MenuItems() const override {
    if (!menuOpener_) return {};
    return Visit(menuOpener_, "").items;
  }

  void ChooseMenuItem(const std::string& caption) override {
    ASSERT_TRUE(menuOpener_) << "no menu is open";
    const std::function<void()> open = std::move(menuOpener_);
    menuOpener_ = nullptr;
    const MenuVisit visit = Visit(open, caption);
    ASSERT_TRUE(visit.visited) << "no menu opened";
    ExpectTheExactCountWindowActive();
  }

  // As Alt+Space opens it: the window's keyboard menu command.
  void ChooseSystemMenuItem(const std::string& caption) override {
    const MenuVisit visit = Visit(
        [] {
          PostMessageW(FormWindow(), WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
          RunQueued();
        },
        caption);
    ASSERT_TRUE(visit.visited) << "no system menu opened";
    ExpectTheExactCountWindowActive();
  }

  // Each report of the program's threads is a message that wakes the loop.
  void RunUntil(const std::function<bool()>& done) override {
    RunQueued();
    while (!done()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
      RunQueued();
    }
  }

  std::string ClipboardText() const override {
    std::wstring text;
    if (!OpenClipboard(FormWindow())) return "";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = characters;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return Utf8(text);
  }

 private:
  // Opens the menu by open, and clicks the item of that caption from inside its loop, or closes it
  // when there is none.
  static MenuVisit Visit(const std::function<void()>& open, const std::string& choose) {
    MenuVisit visit{{}, choose, false};
    menuVisit = &visit;
    const HHOOK watch =
        SetWindowsHookExW(WH_CALLWNDPROC, WatchForMenu, nullptr, GetCurrentThreadId());
    open();
    UnhookWindowsHookEx(watch);
    menuVisit = nullptr;
    RunQueued();
    return visit;
  }

  static void ExpectTheExactCountWindowActive() {
    if (ExactCountForm == nullptr || !ExactCountForm->Visible()) return;
    EXPECT_TRUE(Eventually([] { return GetActiveWindow() == WindowOfForm(*ExactCountForm); }))
        << "the exact count's window never became active";
  }

  std::function<void()> menuOpener_;
  std::unique_ptr<TApplication> application_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace contract
