// The Win32 widgetset's native controls and windows.
#include "formlib/win32/Win32Peers.h"

#include <optional>
#include <stdexcept>

#include "formlib/win32/KeyReport.h"
#include "formlib/win32/OwnedWindow.h"
#include "formlib/win32/Win32Graphics.h"
#include "platform/utf16/Utf16Text.h"

namespace {

using widgetset::ControlKind;
using widgetset::FocusReason;

// Ties native STATIC, EDIT and BUTTON windows, and the forms that hold them, to the form library's
// peer interfaces. A form peer makes one scrolled client window, and CreateControl places each
// control in it as a child. A control's window procedure is replaced by Subclassed, so a message
// first reaches Handle, which answers it or passes it on through Native. The library's calls go
// down to the window, while keys, focus, clicks and text changes go up through the events objects.
// SetFocus and the mouse handling share incomingReason with the WM_SETFOCUS case, which reads it
// while they are still running.
constexpr wchar_t kFormClassName[] = L"SuriettiveForm";

// Why the focus is coming, while the widgetset itself moves it (a click, the form library); a
// focus that comes any other way is reported as Other.
std::optional<FocusReason> incomingReason;

struct NativeControl {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

// Button has no return of its own in the switch: it falls out to the last line, so the function
// ends in a return on every path.
NativeControl NativeControlOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      // The caption at the top left on the label's colour, on one line, as typed.
      return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::Edit:
      // The classic sunken border; a longer text scrolls sideways within the field.
      return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      break;
  }
  return {L"BUTTON", BS_PUSHBUTTON, 0};
}

}  // namespace

// background_ is declared before brush_, so it already has its initial value when BrushOf reads it
// here. The window starts at 0 by 0 and has no size until SetBounds.
Win32ControlPeer::Win32ControlPeer(ControlKind kind, ScrollingClient& client,
                                   widgetset::ControlEvents& events)
    : kind_(kind), events_(events), client_(client), brush_(BrushOf(background_)) {
  const NativeControl native = NativeControlOf(kind);
  hwnd_ = CreateWindowExW(native.extendedStyle, native.className, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | native.style, 0, 0, 0, 0,
                          client.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create a control");
  // The pointer must be stored before the procedure is replaced: Subclassed uses it without a null
  // check. Messages sent during CreateWindowExW still go to the native procedure.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  native_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclassed)));
  // Labels lie beneath every edit field and button, which may cover their ends.
  SetWindowPos(hwnd_, kind == ControlKind::Label ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (kind == ControlKind::Edit) {
    SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);  // no limit of the field's own
  }
}

Win32ControlPeer::~Win32ControlPeer() {
  // Made for this window, so it goes while the window exists; left to the member's own
  // destruction, it would go after DestroyWindow. The font and brush are deleted last, when no
  // window uses them.
  accessibleName_.reset();
  DestroyWindow(hwnd_);
  if (font_ != nullptr) DeleteObject(font_);
  if (OwnsBrush(background_)) DeleteObject(brush_);
}

// The window procedure is compared first, so the user data of a window that is not one of ours is
// never taken for a peer.
Win32ControlPeer* Win32ControlPeer::Of(HWND control) {
  if (control == nullptr ||
      GetWindowLongPtrW(control, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(Subclassed)) {
    return nullptr;
  }
  return reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

// background_ is kept as the library's colour, since OwnsBrush needs its system-colour flag, and
// is converted at each call; text_ was converted in SetColors. The brush stays the peer's, so the
// caller must not delete it.
HBRUSH Win32ControlPeer::Colorize(HDC dc) const {
  SetTextColor(dc, text_);
  SetBkColor(dc, ToColorRef(background_));
  return brush_;
}

// The code alone does not tell the controls apart: BN_CLICKED and a label's STN_CLICKED are both
// 0. Hence the test of the kind as well.
void Win32ControlPeer::Notified(WORD code) {
  if (kind_ == ControlKind::Edit && code == EN_CHANGE) {
    events_.TextChanged();
  } else if (kind_ == ControlKind::Button && code == BN_CLICKED) {
    events_.Clicked();
  }
}

void Win32ControlPeer::SetBounds(const TRect& bounds) {
  // Bounds are given in the unscrolled area, and the window is placed relative to what is visible:
  // with a Top of 300 and an offset of 120 the control goes to 180.
  const POINT offset = client_.Offset();
  MoveWindow(hwnd_, bounds.Left - offset.x, bounds.Top - offset.y, bounds.Width, bounds.Height,
             TRUE);
}

void Win32ControlPeer::SetVisible(bool visible) {
  // SW_SHOWNA shows the control without activating it.
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32ControlPeer::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

void Win32ControlPeer::SetColors(TColor background, TColor text) {
  // The old background decides whether the old brush is ours to delete, so this test comes before
  // background_ is overwritten. A system colour's brush belongs to Windows and is left alone.
  if (OwnsBrush(background_)) DeleteObject(brush_);
  background_ = background;
  brush_ = BrushOf(background);
  text_ = ToColorRef(text);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32ControlPeer::SetFont(const TFont& font) {
  // The control goes on drawing with the font handle it was given, so the old font is deleted only
  // after WM_SETFONT has put the new one in its place.
  HFONT previous = font_;
  font_ = CreateFontOf(font);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (previous != nullptr) DeleteObject(previous);
}

void Win32ControlPeer::SetCursor(TCursor cursor) { cursor_ = CursorOf(cursor); }

std::string Win32ControlPeer::Text() const {
  // The extra character is room for the terminating null. For a text of 5 the buffer holds 6,
  // GetWindowTextW returns 5 and the resize drops the rest; an empty text ends at 0.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

void Win32ControlPeer::SetText(const std::string& text) {
  SetWindowTextW(hwnd_, Utf16(text).c_str());
}

void Win32ControlPeer::SetFocus(FocusReason reason) {
  // WM_SETFOCUS is sent before ::SetFocus returns, so Handle sees this reason. The reset
  // afterwards keeps it from being applied to a later focus change, also when the control already
  // had the focus and no message came.
  incomingReason = reason;
  ::SetFocus(hwnd_);
  incomingReason.reset();
}

void Win32ControlPeer::SelectAll() {
  if (kind_ == ControlKind::Edit) SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

void Win32ControlPeer::SetDefaultLook(bool isDefault) {
  if (kind_ == ControlKind::Button) {
    SendMessageW(hwnd_, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

// Reports the click directly: the native button gets no message, so it neither looks pressed nor
// takes the focus.
void Win32ControlPeer::Click() {
  if (kind_ == ControlKind::Button) events_.Clicked();
}

// The labels lie beneath every field, as the stored layout has the result field cover the end of
// its label: a field is named by its own name, not by the static text nearest it.
void Win32ControlPeer::SetAccessibleName(const std::string& name) {
  accessibleName_.reset();  // the old name's annotation goes before the new one is made
  accessibleName_ = std::make_unique<AccessibleName>(hwnd_, Utf16(name));
}

// The fields carry their names themselves; a button is read by its caption.
void Win32ControlPeer::SetLabelFor(widgetset::ControlPeer& /*control*/) {}

LRESULT CALLBACK Win32ControlPeer::Subclassed(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* peer = reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return peer->Handle(message, wParam, lParam);
}

LRESULT Win32ControlPeer::Native(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(native_, hwnd_, message, wParam, lParam);
}

// A case that returns has dealt with the message; one that breaks leaves it to the native
// procedure at the end.
LRESULT Win32ControlPeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // True means that the library has used the key, and the native control then never sees it.
      if (events_.KeyPressed(ToKey(wParam), CurrentModifiers(message))) {
        // The key's character, already queued by TranslateMessage, goes too: no beep, no second
        // press.
        MSG character{};
        PeekMessageW(&character, hwnd_, WM_CHAR, WM_SYSDEADCHAR, PM_REMOVE);
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // An edit field or button takes the focus inside its native mouse handling, so WM_SETFOCUS
      // arrives nested within the Native call and finds Mouse as the reason.
      incomingReason = FocusReason::Mouse;
      const LRESULT result = Native(message, wParam, lParam);
      incomingReason.reset();
      return result;
    }
    case WM_SETFOCUS: {
      // The native control handles the focus first, so that whatever the library does in
      // FocusEntered, such as selecting the text, comes on top of it.
      const LRESULT result = Native(message, wParam, lParam);
      events_.FocusEntered(incomingReason.value_or(FocusReason::Other));
      return result;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // A field of one line and a button have nothing to scroll: the wheel scrolls the client
      // area, which a field would otherwise keep from it.
      return SendMessageW(client_.Handle(), message, wParam, lParam);
    case WM_GETOBJECT:
      if (accessibleName_ != nullptr) {
        // An answer of 0 means that the request is not one for the name, and the native control
        // replies instead.
        if (const LRESULT answer = accessibleName_->Answer(wParam, lParam); answer != 0) {
          return answer;
        }
      }
      break;
    case WM_SETCURSOR:
      // Only the client part gets the peer's cursor. Over the border, or with a null cursor_, the
      // native procedure chooses.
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

void Win32FormPeer::SetColor(TColor color) { client_->SetColor(color); }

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

bool Win32FormPeer::Visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Win32FormPeer::Activate() {
  // A window that is already active gets no new WM_ACTIVATE, so the event is raised by hand.
  // Otherwise it comes from Handle when the activation arrives.
  if (GetActiveWindow() == hwnd_) {
    events_.Activated();
  } else {
    SetForegroundWindow(hwnd_);
    // Windows may refuse the foreground to a program in the background; this still makes the form
    // the active window of its own thread.
    SetActiveWindow(hwnd_);
  }
}

bool Win32FormPeer::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

void Win32FormPeer::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

// The control keeps references to client_ and to events, so both must outlive it.
std::unique_ptr<widgetset::ControlPeer> Win32FormPeer::CreateControl(
    ControlKind kind, widgetset::ControlEvents& events) {
  return std::make_unique<Win32ControlPeer>(kind, *client_, events);
}

LRESULT Win32FormPeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // Windows can send WM_SIZE while the form's window is still being created, before the
      // constructor has made client_.
      if (client_ != nullptr) {
        MoveWindow(client_->Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      }
      return 0;
    case WM_ACTIVATE:
      // The high word is nonzero for a minimized window, which is not reported. Returning 0 keeps
      // DefWindowProcW from setting the focus to the form's window after Activated has placed it.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        events_.Activated();
        return 0;
      }
      break;
    case WM_CLOSE:
      // The close button, the system menu's Close, Alt+F4: the form decides.
      if (events_.CloseRequested()) ShowWindow(hwnd_, SW_HIDE);
      // DefWindowProcW would destroy the window on WM_CLOSE. Here it is at most hidden, so hwnd_
      // stays valid and the form can be shown again.
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the client area covers the whole window
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
