// The Win32 widgetset's native controls and windows.
#include "formlib/win32/Win32Peers.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "formlib/win32/Clipboard.h"
#include "formlib/win32/EditMenu.h"
#include "formlib/win32/KeyReport.h"
#include "formlib/win32/OwnedWindow.h"
#include "formlib/win32/ReflectedMessage.h"
#include "formlib/win32/Win32Graphics.h"
#include "platform/utf16/Utf16Text.h"

namespace {

using widgetset::FocusReason;

constexpr wchar_t kFormClassName[] = L"SuriettiveForm";
// The system menu's items of ours: below the system's own commands (0xF000 and above), a multiple
// of 16, as Windows uses the low four bits of a system command itself.
constexpr UINT kFirstSystemMenuCommand = 0x1000;
constexpr UINT kSystemMenuCommandStep = 0x10;

// While a click of the mouse moves the focus: a focus that comes any other way is reported as
// Other, and the form library knows the reason of those it asked for.
bool clicking = false;

}  // namespace

Win32Control::Win32Control(const NativeControl& native, ScrollingClient& client)
    : client_(client), background_(ToColorRef(FaceColor())), brush_(CreateSolidBrush(background_)) {
  hwnd_ = CreateWindowExW(native.extendedStyle, native.className, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | native.style, 0, 0, 0, 0,
                          client.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create a control");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  native_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclassed)));
  // Above the controls made before it.
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Win32Control::~Win32Control() {
  accessibleName_.reset();
  DestroyWindow(hwnd_);
  if (font_ != nullptr) DeleteObject(font_);
  DeleteObject(brush_);
}

Win32Control* Win32Control::Of(HWND control) {
  if (control == nullptr ||
      GetWindowLongPtrW(control, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(Subclassed)) {
    return nullptr;
  }
  return reinterpret_cast<Win32Control*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

void Win32Control::SetBounds(const TRect& bounds) {
  const POINT offset = client_.Offset();
  MoveWindow(hwnd_, bounds.Left - offset.x, bounds.Top - offset.y, bounds.Width, bounds.Height,
             TRUE);
}

void Win32Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

void Win32Control::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

void Win32Control::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  DeleteObject(brush_);
  background_ = ToColorRef(background);
  brush_ = CreateSolidBrush(background_);
  text_ = ToColorRef(text);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Control::SetFont(const widgetset::Typeface& font) {
  HFONT previous = font_;
  font_ = CreateFontOf(font);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (previous != nullptr) DeleteObject(previous);
}

void Win32Control::SetCursor(TCursor cursor, const CursorPicture& picture) {
  cursor_ = CursorOf(cursor, picture);
}

// The labels lie beneath every field, as the stored layout has the result field cover the end of
// its label: a field is named by its own name, not by the static text nearest it; a button is
// read by its caption.
void Win32Control::SetAccessibleName(const std::string& name) {
  accessibleName_.reset();  // the old name's annotation goes before the new one is made
  accessibleName_ = std::make_unique<AccessibleName>(hwnd_, Utf16(name));
}

std::string Win32Control::NativeText() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

void Win32Control::SetNativeText(const std::string& text) {
  SetWindowTextW(hwnd_, Utf16(text).c_str());
}

LRESULT CALLBACK Win32Control::Subclassed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = reinterpret_cast<Win32Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return peer->Handle(message, wParam, lParam);
}

LRESULT Win32Control::Native(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(native_, hwnd_, message, wParam, lParam);
}

LRESULT Win32Control::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> result = Handled(message, wParam, lParam)) return *result;
  switch (message) {
    case Reflected(WM_CTLCOLORSTATIC):
    case Reflected(WM_CTLCOLOREDIT):
    case Reflected(WM_CTLCOLORBTN): {
      const auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, text_);
      SetBkColor(dc, background_);
      return reinterpret_cast<LRESULT>(brush_);
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // A field of one line and a button have nothing to scroll: the wheel scrolls the client
      // area, which a field would otherwise keep from it.
      return SendMessageW(client_.Handle(), message, wParam, lParam);
    case WM_GETOBJECT:
      if (accessibleName_ != nullptr) {
        if (const LRESULT answer = accessibleName_->Answer(wParam, lParam, AccessibleValue());
            answer != 0) {
          return answer;
        }
      }
      break;
    case WM_SETCURSOR:
      if (cursor_ != nullptr && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(cursor_);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return Native(message, wParam, lParam);
}

void Win32Focusable::SetFocus(FocusReason /*reason*/) { ::SetFocus(Window()); }

std::optional<int> Win32Focusable::ShowFieldMenu(LPARAM at,
                                                 const std::vector<std::wstring>& added) {
  const POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  const bool byKeyboard = point.x == -1 && point.y == -1;
  // As the EDIT's own menu: the field takes the focus first, by the mouse for a click.
  if (GetFocus() != Window()) {
    clicking = !byKeyboard;
    ::SetFocus(Window());
    clicking = false;
  }
  POINT onScreen = point;
  if (byKeyboard) {
    RECT area{};
    GetClientRect(Window(), &area);
    onScreen = {area.right / 2, area.bottom / 2};
    ClientToScreen(Window(), &onScreen);
  }
  return TrackEditMenu(Window(), onScreen, added);
}

std::optional<LRESULT> Win32Focusable::Handled(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (events_.KeyPressed(ToKey(wParam), CurrentModifiers(message))) {
        // The key's character, already queued by TranslateMessage, goes too: no beep, no second
        // press.
        MSG character{};
        PeekMessageW(&character, Window(), WM_CHAR, WM_SYSDEADCHAR, PM_REMOVE);
        return 0;
      }
      return std::nullopt;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      clicking = true;
      const LRESULT result = Native(message, wParam, lParam);
      clicking = false;
      return result;
    }
    case WM_SETFOCUS: {
      const LRESULT result = Native(message, wParam, lParam);
      events_.FocusEntered(clicking ? FocusReason::Mouse : FocusReason::Other);
      return result;
    }
    default:
      return std::nullopt;
  }
}

// The caption at the top left on the label's colour, on one line, as typed.
Win32LabelPeer::Win32LabelPeer(ScrollingClient& client)
    : Win32Control({L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0}, client) {}

void Win32LabelPeer::SendToBack() {
  SetWindowPos(Window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The STATIC reads its kind of text as it paints.
void Win32LabelPeer::SetWordWrap(bool wrap) {
  const LONG style = GetWindowLongW(Window(), GWL_STYLE) & ~SS_TYPEMASK;
  SetWindowLongW(Window(), GWL_STYLE, style | (wrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
  InvalidateRect(Window(), nullptr, TRUE);
}

// The classic sunken border; a longer text scrolls sideways within the field.
Win32EditPeer::Win32EditPeer(ScrollingClient& client, widgetset::EditEvents& events)
    : Win32Focusable({L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}, client, events),
      events_(events) {
  SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);  // no limit of the field's own
}

void Win32EditPeer::SelectAll() { SendMessageW(Window(), EM_SETSEL, 0, -1); }

void Win32EditPeer::SetMenuItems(const std::vector<std::string>& captions) {
  menuItems_.clear();
  for (const std::string& caption : captions) menuItems_.push_back(Utf16(caption));
}

// The field's own Left and Right, which extend the selection while Shift is down: the form library
// moves the caret on Up and Down with Shift's own state.
void Win32EditPeer::MoveCaret(int characters, bool /*extendSelection*/) {
  const WPARAM key = characters < 0 ? VK_LEFT : VK_RIGHT;
  for (int step = 0; step < (characters < 0 ? -characters : characters); ++step) {
    Native(WM_KEYDOWN, key, 1);
  }
}

std::optional<LRESULT> Win32EditPeer::Handled(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case Reflected(WM_COMMAND):
      if (HIWORD(wParam) == EN_CHANGE) events_.TextChanged();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CONTEXTMENU:
      // A right click, the Menu key or Shift+F10, as DefWindowProc reports each.
      ShowMenu(lParam);
      return 0;
    default:
      return Win32Focusable::Handled(message, wParam, lParam);
  }
}

void Win32EditPeer::ShowMenu(LPARAM at) {
  if (const std::optional<int> chosen = ShowFieldMenu(at, menuItems_)) {
    events_.MenuItemChosen(*chosen);
  }
}

void Win32EditPeer::Paste() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Window())) return;
  std::wstring offered;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      offered = text;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  const std::wstring inserted = Utf16(events_.PastedText(Utf8(offered)));
  // As the field's own paste: one change, undoable.
  SendMessageW(Window(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
}

// Its vertical bar only, the lines being ours; no limit of its own to the text's length.
Win32MemoPeer::Win32MemoPeer(ScrollingClient& client, widgetset::FocusableEvents& events)
    : Win32Focusable({L"EDIT", ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                      WS_EX_CLIENTEDGE},
                     client, events) {
  SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
}

std::string Win32MemoPeer::Text() const { return Utf8(text_); }

void Win32MemoPeer::SetText(const std::string& text) {
  text_ = Utf16(text);
  Wrap();
}

void Win32MemoPeer::Wrap() {
  RECT format{};
  SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  wrappedWidth_ = format.right - format.left;
  HDC dc = GetDC(Window());
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Window(), WM_GETFONT, 0, 0)));
  wrapped_ = WrappedText(dc, text_, wrappedWidth_);
  SelectObject(dc, previous);
  ReleaseDC(Window(), dc);
  SetWindowTextW(Window(), wrapped_.Shown().c_str());
  SendMessageW(Window(), EM_SETSEL, 0, 0);
  SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
}

void Win32MemoPeer::Copy() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  if (start == end) return;
  const std::size_t from = wrapped_.TextOffset(start);
  std::wstring copied;
  for (const wchar_t character : text_.substr(from, wrapped_.TextOffset(end) - from)) {
    if (character == L'\n' && (copied.empty() || copied.back() != L'\r')) copied += L'\r';
    copied += character;
  }
  try {
    PutOnClipboard(Window(), copied);
  } catch (const std::exception&) {
    MessageBeep(MB_ICONWARNING);  // as the EDIT's own copy, which says nothing more
  }
}

std::optional<LRESULT> Win32MemoPeer::Handled(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL:
      return Native(message, wParam, lParam);  // the memo scrolls its own lines
    case Reflected(WM_COMMAND):
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_CONTEXTMENU:
      // The EDIT's own menu would copy the line breaks too, as it copies without WM_COPY.
      ShowFieldMenu(lParam, {});
      return 0;
    case WM_SIZE:
    case WM_SETFONT: {
      const LRESULT result = Native(message, wParam, lParam);
      RECT format{};
      SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
      if (message == WM_SETFONT || format.right - format.left != wrappedWidth_) Wrap();
      return result;
    }
    case WM_KEYDOWN:
      // Ctrl+A selects all, which the classic EDIT leaves to its program.
      if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
        if (const auto result = Win32Focusable::Handled(message, wParam, lParam)) return result;
        SendMessageW(Window(), EM_SETSEL, 0, -1);
        MSG character{};
        PeekMessageW(&character, Window(), WM_CHAR, WM_CHAR, PM_REMOVE);
        return 0;
      }
      return Win32Focusable::Handled(message, wParam, lParam);
    default:
      return Win32Focusable::Handled(message, wParam, lParam);
  }
}

namespace {

// The common controls' progress bar class, registered once per process.
const wchar_t* ProgressBarClass() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  if (!registered) throw std::runtime_error("cannot register the progress bar's class");
  return PROGRESS_CLASSW;
}

}  // namespace

Win32ProgressBarPeer::Win32ProgressBarPeer(ScrollingClient& client)
    : Win32Control({ProgressBarClass(), 0, 0}, client) {
  SendMessageW(Window(), PBM_SETRANGE32, 0, 100);
}

void Win32ProgressBarPeer::SetPercent(int percent) {
  SendMessageW(Window(), PBM_SETPOS, static_cast<WPARAM>(std::clamp(percent, 0, 100)), 0);
}

// The bar itself in the system's highlight colour, on the control's background.
void Win32ProgressBarPeer::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  Win32Control::SetColors(background, text);
  SendMessageW(Window(), PBM_SETBKCOLOR, 0, static_cast<LPARAM>(ToColorRef(background)));
}

Win32ButtonPeer::Win32ButtonPeer(ScrollingClient& client, widgetset::ButtonEvents& events)
    : Win32Focusable({L"BUTTON", BS_PUSHBUTTON, 0}, client, events), events_(events) {}

void Win32ButtonPeer::SetDefaultLook(bool isDefault) {
  SendMessageW(Window(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

std::optional<LRESULT> Win32ButtonPeer::Handled(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == Reflected(WM_COMMAND)) {
    if (HIWORD(wParam) == BN_CLICKED) events_.Clicked();
    return 0;
  }
  return Win32Focusable::Handled(message, wParam, lParam);
}

Win32FormPeer::Win32FormPeer(widgetset::FormEvents& events, HWND owner, HICON bigIcon,
                             HICON smallIcon)
    : events_(events) {
  RegisterOwnedWindowClass<Win32FormPeer>(kFormClassName);
  // The returned handle is not used: hwnd_ is set during creation, through the pointer passed as
  // the last argument, and is tested below.
  CreateWindowExW(0, kFormClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create a form's window");
  // The window uses these icons without copying them. The widgetset that loaded them also destroys
  // them.
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  client_ = std::make_unique<ScrollingClient>(hwnd_);
  // A WM_SIZE that came before client_ existed was passed over, so the client area is given its
  // first size here.
  RECT area{};
  GetClientRect(hwnd_, &area);
  MoveWindow(client_->Handle(), 0, 0, area.right, area.bottom, TRUE);
}

Win32FormPeer::~Win32FormPeer() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

std::string Win32FormPeer::Caption() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

void Win32FormPeer::SetCaption(const std::string& caption) {
  SetWindowTextW(hwnd_, Utf16(caption).c_str());
}

void Win32FormPeer::SetOuterBounds(const TRect& bounds) {
  SetWindowPos(hwnd_, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::SetColor(widgetset::Rgb color) { client_->SetColor(color); }

void Win32FormPeer::SetScrollExtent(int width, int height) { client_->SetExtent(width, height); }

TSize Win32FormPeer::ClientSize() const {
  const SIZE visible = client_->VisibleSize();
  return {static_cast<int>(visible.cx), static_cast<int>(visible.cy)};
}

TPoint Win32FormPeer::ScrollPosition() const {
  const POINT offset = client_->Offset();
  return {static_cast<int>(offset.x), static_cast<int>(offset.y)};
}

void Win32FormPeer::SetScrollPosition(const TPoint& position) {
  client_->SetOffset({position.X, position.Y});
}

void Win32FormPeer::Show() {
  ShowWindow(hwnd_, SW_SHOW);
  // Showing a window that is already visible does not activate it, so it is brought to the front
  // explicitly.
  if (GetActiveWindow() != hwnd_) SetForegroundWindow(hwnd_);
}

// Windows gives the activation to another of the program's windows, the main form by the taskbar
// window.
void Win32FormPeer::Hide() { ShowWindow(hwnd_, SW_HIDE); }

bool Win32FormPeer::Visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Win32FormPeer::ActivateWindow() {
  if (GetActiveWindow() == hwnd_) {
    events_.WindowActivated();
  } else {
    SetForegroundWindow(hwnd_);
    SetActiveWindow(hwnd_);
  }
}

bool Win32FormPeer::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

void Win32FormPeer::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

std::unique_ptr<widgetset::LabelPeer> Win32FormPeer::CreateLabel() {
  return std::make_unique<Win32LabelPeer>(*client_);
}

std::unique_ptr<widgetset::EditPeer> Win32FormPeer::CreateEdit(widgetset::EditEvents& events) {
  return std::make_unique<Win32EditPeer>(*client_, events);
}

std::unique_ptr<widgetset::ButtonPeer> Win32FormPeer::CreateButton(
    widgetset::ButtonEvents& events) {
  return std::make_unique<Win32ButtonPeer>(*client_, events);
}

std::unique_ptr<widgetset::MemoPeer> Win32FormPeer::CreateMemo(widgetset::FocusableEvents& events) {
  return std::make_unique<Win32MemoPeer>(*client_, events);
}

std::unique_ptr<widgetset::ProgressBarPeer> Win32FormPeer::CreateProgressBar() {
  return std::make_unique<Win32ProgressBarPeer>(*client_);
}

// After the system's own items and a separator; asked again, the system's menu comes back first.
void Win32FormPeer::SetSystemMenuItems(const std::vector<std::string>& captions) {
  GetSystemMenu(hwnd_, TRUE);
  HMENU menu = GetSystemMenu(hwnd_, FALSE);
  if (menu == nullptr || captions.empty()) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  for (std::size_t index = 0; index < captions.size(); ++index) {
    AppendMenuW(menu, MF_STRING, kFirstSystemMenuCommand + index * kSystemMenuCommandStep,
                Utf16(captions[index]).c_str());
  }
  systemMenuItems_ = static_cast<int>(captions.size());
}

LRESULT Win32FormPeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (client_ != nullptr) {
        MoveWindow(client_->Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        events_.WindowActivated();
        return 0;
      }
      break;
    case WM_CLOSE:
      // The close button, the system menu's Close, Alt+F4: the form decides.
      if (events_.CloseRequested()) ShowWindow(hwnd_, SW_HIDE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the client area covers the whole window
    case WM_SYSCOMMAND: {
      // The low four bits are Windows' own.
      const auto command = static_cast<UINT>(wParam & 0xFFF0);
      if (command >= kFirstSystemMenuCommand &&
          command < kFirstSystemMenuCommand +
                        static_cast<UINT>(systemMenuItems_) * kSystemMenuCommandStep) {
        events_.SystemMenuItemChosen(
            static_cast<int>((command - kFirstSystemMenuCommand) / kSystemMenuCommandStep));
        return 0;
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
