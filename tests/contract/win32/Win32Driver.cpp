// The contract's driver on the Win32 widgetset: in-process under wine, keys and clicks sent as a
// user's keyboard and mouse send them (UserInput.h) to the foreground window, and run through the
// thread's queue as the message loop runs them until none is left. A popup menu's loop waits on a
// fiber (MenuLoopFiber.h) while the case gives it its input.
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
#include "tests/contract/win32/UserInput.h"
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

// Runs what the queue holds, as the message loop would, until it is empty: wineserver has queued
// the input that SendInput sent before the call returns, so the input has been handled then, and
// so have the messages that it led to.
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

WORD VirtualKey(Key key) {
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

// The keys that the keyboard sends as extended: the keypad's Enter, the arrows, the Menu key.
bool Extended(Key key) {
  switch (key) {
    case Key::KeypadEnter:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Menu:
      return true;
    default:
      return false;
  }
}

// The keyboard's input goes to the foreground window's thread: to this one's, or nowhere.
void ExpectForeground() {
  const HWND foreground = GetForegroundWindow();
  EXPECT_EQ(GetWindowThreadProcessId(foreground, nullptr), GetCurrentThreadId())
      << "the keys would go to another program's window";
}

// A key pressed and released with the modifiers held, and what it did, run as the loop runs it.
// The messages of the whole stroke wait in the queue together, as a quick press leaves them: a
// menu that the press opens takes the rest in its own loop.
void Stroke(WORD virtualKey, Modifiers modifiers, bool extended = false) {
  ExpectForeground();
  SendKeyStroke(virtualKey, modifiers, extended);
  RunQueued();
}

// A click at that point of the window's client area, and what it did.
void ClickInWindow(HWND window, POINT at, Button button = Button::Left) {
  ClientToScreen(window, &at);
  SendClick(at, button);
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
  // The box's loop takes the click.
  const HWND ok = GetDlgItem(box, IDOK);
  RECT button{};
  GetClientRect(ok, &button);
  POINT middle{button.right / 2, button.bottom / 2};
  ClientToScreen(ok, &middle);
  SendClick(middle);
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

// A plain window of a class of its own, shown in the screen's lower right corner.
HWND OtherProgramsWindow() {
  static const ATOM otherClass = [] {
    WNDCLASSW other{};
    other.lpfnWndProc = DefWindowProcW;
    other.hInstance = GetModuleHandleW(nullptr);
    other.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    other.lpszClassName = L"contract-other-program";
    return RegisterClassW(&other);
  }();
  constexpr int kWidth = 200;
  constexpr int kHeight = 100;
  const HWND other = CreateWindowExW(0, MAKEINTATOM(otherClass), L"elsewhere", WS_OVERLAPPEDWINDOW,
                                     GetSystemMetrics(SM_CXSCREEN) - kWidth,
                                     GetSystemMetrics(SM_CYSCREEN) - kHeight, kWidth, kHeight,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (other != nullptr) ShowWindow(other, SW_SHOWNOACTIVATE);
  return other;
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
    // As a program's first window, it takes the foreground, where the keyboard's input goes.
    ASSERT_TRUE(Eventually([] { return GetForegroundWindow() == FormWindow(); }))
        << "Form1 never became the foreground window";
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
    Stroke(VirtualKey(key), modifiers, Extended(key));
  }

  void Type(const std::string& text) override {
    ExpectForeground();
    for (const wchar_t character : Utf16(text)) {
      SendCharacter(character);
      RunQueued();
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

  void Click(const std::string& control, TPoint at) override {
    ClickInWindow(WindowOf(control), {at.X, at.Y});
  }

  // The window's lower right corner dragged by the change of size.
  void ResizeClient(TSize size) override {
    const std::optional<POINT> corner = PointOnPart(FormWindow(), HTBOTTOMRIGHT);
    ASSERT_TRUE(corner) << "Form1 has no corner to drag";
    const TSize now = ClientSize();
    SendDrag(*corner, {corner->x + size.Width - now.Width, corner->y + size.Height - now.Height});
    RunQueued();
  }

  void Close() override {
    const std::optional<POINT> button = PointOnPart(FormWindow(), HTCLOSE);
    ASSERT_TRUE(button) << "Form1 has no close button";
    SendClick(*button);
    RunQueued();
  }

  // Windows asks the program's top window, the taskbar window that owns the forms, as the logon
  // session ends.
  void EndSession() override {
    const HWND taskbarWindow = GetWindow(FormWindow(), GW_OWNER);
    SendMessageW(taskbarWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SendMessageW(taskbarWindow, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }

  // A window of another class, in the screen's far corner, stands for the other program's: the
  // user clicks it, then Form1's caption.
  void SwitchAwayAndBack() override {
    const HWND other = OtherProgramsWindow();
    ASSERT_NE(other, nullptr) << "no other window";
    ClickInWindow(other, {50, 20});
    EXPECT_TRUE(Eventually([other] { return GetForegroundWindow() == other; }))
        << "the other window never became active";
    const std::optional<POINT> caption = PointOnPart(FormWindow(), HTCAPTION);
    ASSERT_TRUE(caption) << "Form1 has no caption";
    SendClick(*caption);
    RunQueued();
    EXPECT_TRUE(Eventually([] { return GetForegroundWindow() == FormWindow(); }))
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
          ClickInWindow(field, {area.right / 2, area.bottom / 2}, Button::Right);
          return;
        }
        case MenuWay::MenuKey:
          Stroke(VK_APPS, kNoModifier, true);
          return;
        case MenuWay::ShiftF10:
          Stroke(VK_F10, kShift);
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
    RunBesideMenus([] { Stroke(VK_SPACE, kAlt); });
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
    SendClick({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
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
