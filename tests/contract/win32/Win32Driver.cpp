// The contract's driver on the Win32 widgetset: in-process under wine, keys and clicks posted to
// the focused control's window with the keyboard state set as the keyboard would leave it, and the
// posted messages run through the thread's queue as the message loop runs them. A popup menu's
// items are clicked by SendInput while its own loop waits on a fiber (MenuLoopFiber.h).
#include <windows.h>
// After windows.h.
#include <oleacc.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "ExactCountForm.h"
#include "formlib/Application.h"
#include "formlib/win32/PostedCalls.h"
#include "formlib/win32/Win32Capabilities.h"
#include "formlib/win32/Win32Peers.h"
#include "platform/utf16/Utf16Text.h"
#include "tests/contract/ContractFixture.h"
#include "tests/contract/win32/MenuLoopFiber.h"
#include "tests/support/Form1Controls.h"

namespace contract {
namespace {

// Long enough for the loop to take a quit request that an action left.
constexpr UINT kSettleMilliseconds = 200;
constexpr int kLoopRanOn = 99;
constexpr DWORD kPatienceMilliseconds = 5000;
// An exact count that a case waits for: long beside a key's effect, and slower under wine.
constexpr DWORD kCountPatienceMilliseconds = 120000;

HWND WindowOfForm(const TForm& form) { return static_cast<Win32FormPeer&>(form.Peer()).Handle(); }
HWND FormWindow() { return WindowOfForm(*Form1); }

// The control's window, on whichever of the program's forms it lies.
HWND WindowOf(const std::string& name) {
  struct Search {
    const widgetset::ControlPeer* peer;
    HWND found;
  } search{&ControlNamed(name).Peer(), nullptr};
  const auto inForm = [](HWND form, LPARAM data) -> BOOL {
    EnumChildWindows(
        form,
        [](HWND child, LPARAM searched) -> BOOL {
          auto& wanted = *reinterpret_cast<Search*>(searched);
          if (Win32Control::Of(child) != wanted.peer) return TRUE;
          wanted.found = child;
          return FALSE;
        },
        data);
    return reinterpret_cast<Search*>(data)->found == nullptr;
  };
  EnumThreadWindows(GetCurrentThreadId(), inForm, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Defined here: in a static build, oleacc's own definition resolves to an import thunk.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// A control's value as a screen reader reads it.
std::string AccessibleValueOf(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return "(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR value = nullptr;
  std::wstring text;
  if (object->get_accValue(self, &value) == S_OK && value != nullptr) {
    text.assign(value, SysStringLen(value));
    SysFreeString(value);
  }
  object->Release();
  return Utf8(text);
}

std::string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

// The reports of the program's other threads run when the case waits for them or runs the
// loop, not while it acts: a step sees what it did before any report that came meanwhile, as the
// other widgetsets' drivers let it.
enum class Reports { Held, Run };

// Runs what the queue holds, as the message loop would.
void RunQueued(Reports reports = Reports::Held) {
  const HWND reportWindow = FindWindowExW(HWND_MESSAGE, nullptr, kPostedCallsClassName, nullptr);
  std::optional<MSG> held;
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that is waiting for it
      break;
    }
    if (reports == Reports::Held && reportWindow != nullptr && message.hwnd == reportWindow) {
      held = message;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (held) PostMessageW(held->hwnd, held->message, held->wParam, held->lParam);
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

// The keyboard state as the keyboard leaves it with those modifiers held.
void HoldModifiers(Modifiers modifiers) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  const auto hold = [&](int key, bool down) { state[key] = down ? 0x80 : 0; };
  hold(VK_SHIFT, modifiers.shift);
  hold(VK_CONTROL, modifiers.ctrl);
  hold(VK_MENU, modifiers.alt);
  SetKeyboardState(state);
}

// A key's message as the keyboard sends it: F10 and every key with Alt held are system keys,
// which say that Alt is down; extended: the keypad's Enter.
struct KeyMessage {
  UINT down;
  UINT up;
  LPARAM data;
};

KeyMessage KeyMessageOf(WPARAM virtualKey, Modifiers modifiers, bool extended) {
  const bool system = modifiers.alt || virtualKey == VK_F10;
  const LPARAM scan =
      static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
  return {static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN),
          static_cast<UINT>(system ? WM_SYSKEYUP : WM_KEYUP),
          1 | scan | (extended ? 1 << 24 : 0) | (modifiers.alt ? 1 << 29 : 0)};
}

constexpr LPARAM kReleased = (1 << 30) | (1U << 31);

// Down and up on the focused window with the modifiers held, each run as the loop runs it.
void Stroke(WPARAM virtualKey, Modifiers modifiers, bool extended = false) {
  HoldModifiers(modifiers);
  const KeyMessage key = KeyMessageOf(virtualKey, modifiers, extended);
  PostMessageW(GetFocus(), key.down, virtualKey, key.data);
  RunQueued();
  PostMessageW(GetFocus(), key.up, virtualKey, key.data | kReleased);
  RunQueued();
  HoldModifiers({});
}

// Down and up queued together, as a quick press leaves them when the first opens a menu: the
// menu's loop takes the second.
void StrokeIntoMenu(WPARAM virtualKey, Modifiers modifiers) {
  HoldModifiers(modifiers);
  const KeyMessage key = KeyMessageOf(virtualKey, modifiers, false);
  const HWND focus = GetFocus();
  PostMessageW(focus, key.down, virtualKey, key.data);
  PostMessageW(focus, key.up, virtualKey, key.data | kReleased);
  RunQueued();
  HoldModifiers({});
}

// The Menu key by SendInput: the system itself turns its release into WM_CONTEXTMENU, for a
// key from the keyboard only.
void PressMenuKey() {
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_APPS;
    input.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
  }
  inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
  RunQueued();
}

// The popup menu that shows, and its items.
HWND ShownMenu() {
  HWND menu = nullptr;
  do {
    menu = FindWindowExW(nullptr, menu, L"#32768", nullptr);
  } while (menu != nullptr && !IsWindowVisible(menu));
  return menu;
}

HMENU ItemsOf(HWND menu) { return reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)); }

// An item's caption as the user reads it, without its accelerator's mark and its shortcut; empty
// for a separator.
std::string CaptionOf(HMENU items, int position) {
  wchar_t caption[256] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STRING;
  info.dwTypeData = caption;
  info.cch = 256;
  if (!GetMenuItemInfoW(items, static_cast<UINT>(position), TRUE, &info) ||
      (info.fType & MFT_SEPARATOR) != 0) {
    return "";
  }
  std::wstring text = caption;
  text = text.substr(0, text.find(L'\t'));
  std::erase(text, L'&');
  return Utf8(text);
}

// The left button pressed and released over the point of the screen, as the mouse does it.
void ClickOnScreen(POINT at) {
  const auto absolute = [](LONG value, int metric) {
    return static_cast<LONG>((value * 65535 + GetSystemMetrics(metric) / 2) /
                             (GetSystemMetrics(metric) - 1));
  };
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = absolute(at.x, SM_CXSCREEN);
    input.mi.dy = absolute(at.y, SM_CYSCREEN);
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, inputs, sizeof(INPUT));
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

  // A menu that a failed case left open goes first, and its loop with it.
  void Finish() override {
    if (MenuLoopWaiting()) {
      EndMenu();
      ResumeMenuLoop();
    }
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

  // The right button at the field's middle, or the keys at the focused control.
  void OpenContextMenu(const std::string& edit, MenuWay way) override {
    const HWND field = WindowOf(edit);
    RunBesideMenus([field, way] {
      switch (way) {
        case MenuWay::RightClick: {
          RECT area{};
          GetClientRect(field, &area);
          POINT onScreen{area.right / 2, area.bottom / 2};
          const LPARAM point = MAKELPARAM(onScreen.x, onScreen.y);
          ClientToScreen(field, &onScreen);
          SetCursorPos(onScreen.x, onScreen.y);
          RunQueued();
          PostMessageW(field, WM_RBUTTONDOWN, MK_RBUTTON, point);
          PostMessageW(field, WM_RBUTTONUP, 0, point);
          RunQueued();
          return;
        }
        case MenuWay::MenuKey:
          PressMenuKey();
          return;
        case MenuWay::ShiftF10:
          StrokeIntoMenu(VK_F10, kShift);
          return;
      }
    });
  }

  std::vector<std::string> MenuItems() const override {
    std::vector<std::string> captions;
    const HWND menu = ShownMenu();
    if (!MenuLoopWaiting() || menu == nullptr) return captions;
    const HMENU items = ItemsOf(menu);
    for (int position = 0; position < GetMenuItemCount(items); ++position) {
      if (std::string caption = CaptionOf(items, position); !caption.empty()) {
        captions.push_back(std::move(caption));
      }
    }
    return captions;
  }

  void ChooseMenuItem(const std::string& caption) override { ClickMenuItem(caption); }

  // Alt+Space at the focused control opens the system menu.
  void ChooseSystemMenuItem(const std::string& caption) override {
    RunBesideMenus([] { StrokeIntoMenu(VK_SPACE, {.alt = true}); });
    ClickMenuItem(caption);
  }

  // Each report of the program's threads is a message that wakes the loop.
  void RunUntil(const std::function<bool()>& done) override {
    const DWORD start = GetTickCount();
    for (RunQueued(Reports::Run); !done(); RunQueued(Reports::Run)) {
      if (GetTickCount() - start > kCountPatienceMilliseconds) {
        ADD_FAILURE() << "the program never got there";
        return;
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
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

  // A memo shows its text in lines broken at its width: a screen reader reads the text itself.
  std::string Text(const std::string& control) const override {
    const HWND window = WindowOf(control);
    if ((GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0) return AccessibleValueOf(window);
    return WindowText(window);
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

  // Where the control stands in its form's scrolled client area, plus how far that is scrolled.
  TRect Bounds(const std::string& control) const override {
    const HWND window = WindowOf(control);
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    const bool beside =
        ExactCountForm != nullptr && GetAncestor(window, GA_ROOT) == WindowOfForm(*ExactCountForm);
    const TForm& form = beside ? static_cast<const TForm&>(*ExactCountForm) : *Form1;
    const TPoint scrolled = form.Peer().ScrollPosition();
    return {rect.left + scrolled.X, rect.top + scrolled.Y, rect.right - rect.left,
            rect.bottom - rect.top};
  }

  TSize ClientSize() const override { return Form1->Peer().ClientSize(); }
  TPoint ScrollPosition() const override { return Form1->Peer().ScrollPosition(); }
  bool FormEnabled() const override { return IsWindowEnabled(FormWindow()) != FALSE; }

  std::string ClipboardText() const override {
    std::wstring text;
    if (!OpenClipboard(FormWindow())) return "(the clipboard is held)";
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
  // Clicks the item of the menu that waits, and lets its loop take the click; the window that the
  // item opens becomes active.
  static void ClickMenuItem(const std::string& caption) {
    const HWND menu = ShownMenu();
    ASSERT_TRUE(MenuLoopWaiting() && menu != nullptr) << "no menu is open";
    const HMENU items = ItemsOf(menu);
    int position = 0;
    while (position < GetMenuItemCount(items) && CaptionOf(items, position) != caption) ++position;
    if (position == GetMenuItemCount(items)) {
      EndMenu();
      ResumeMenuLoop();
      FAIL() << "the menu has no item " << caption;
    }
    RECT item{};
    GetMenuItemRect(nullptr, items, static_cast<UINT>(position), &item);
    ClickOnScreen({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    ResumeMenuLoop();
    if (MenuLoopWaiting()) {
      EndMenu();
      ResumeMenuLoop();
      FAIL() << "the click on " << caption << " left the menu open";
    }
    if (ExactCountForm != nullptr && ExactCountForm->Visible()) {
      EXPECT_TRUE(Eventually([] { return GetActiveWindow() == WindowOfForm(*ExactCountForm); }))
          << "the exact count's window never became active";
    }
  }

  std::unique_ptr<TApplication> application_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace contract
