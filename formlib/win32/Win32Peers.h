// The Win32 widgetset's native controls and windows: a STATIC, an EDIT, a BUTTON, a multi-line
// read-only EDIT or a progress bar on a form's scrolled client area, which reflects their
// WM_COMMAND and WM_CTLCOLOR* back to them (ReflectedMessage.h). Used inside the Win32 widgetset
// only.
//
// A form reports WindowActivated on every WM_ACTIVATE that activates it, and the form library
// gives the focus back to its active control: Windows itself would leave the focus on the window.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Widgetset.h"
#include "formlib/win32/AccessibleName.h"
#include "formlib/win32/ScrollingClient.h"
#include "formlib/win32/WrappedText.h"

// What every kind of control does on its native window, which it owns and subclasses.
class Win32Control : public virtual widgetset::ControlPeer {
 public:
  ~Win32Control() override;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  // The peer of one of our controls, else null.
  static Win32Control* Of(HWND control);

  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override;
  void SetCursor(TCursor cursor, const CursorPicture& picture) override;
  void SetAccessibleName(const std::string& name) override;

 protected:
  // The window class, its styles and extended styles.
  struct NativeControl {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
  };

  Win32Control(const NativeControl& native, ScrollingClient& client);

  HWND Window() const { return hwnd_; }
  std::string NativeText() const;
  void SetNativeText(const std::string& text);
  LRESULT Native(UINT message, WPARAM wParam, LPARAM lParam);
  // What a screen reader reads as the control's value, where it differs from its window text.
  virtual std::optional<std::wstring> AccessibleValue() const { return std::nullopt; }
  // A message of the kind's own, with what it returns, before any other handling; nothing to
  // leave it to the handling that every kind shares and to the native control.
  virtual std::optional<LRESULT> Handled(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return std::nullopt;
  }

 private:
  static LRESULT CALLBACK Subclassed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  ScrollingClient& client_;
  HWND hwnd_ = nullptr;
  WNDPROC native_ = nullptr;
  HFONT font_ = nullptr;
  COLORREF background_ = 0;
  HBRUSH brush_ = nullptr;
  COLORREF text_ = 0;
  HCURSOR cursor_ = nullptr;
  std::unique_ptr<AccessibleName> accessibleName_;
};

// An edit field or a button: it reports the focus, by the mouse or otherwise, and the keys.
class Win32Focusable : public Win32Control, public virtual widgetset::FocusablePeer {
 public:
  void SetFocus(widgetset::FocusReason reason) override;

 protected:
  Win32Focusable(const NativeControl& native, ScrollingClient& client,
                 widgetset::FocusableEvents& events)
      : Win32Control(native, client), events_(events) {}

  std::optional<LRESULT> Handled(UINT message, WPARAM wParam, LPARAM lParam) override;
  // An EDIT's context menu (EditMenu.h), with the items added, at that point of the screen or
  // beneath the middle for the keyboard's (-1, -1); the index of an added item chosen.
  std::optional<int> ShowFieldMenu(LPARAM at, const std::vector<std::wstring>& added);

 private:
  widgetset::FocusableEvents& events_;
};

class Win32LabelPeer final : public Win32Control, public widgetset::LabelPeer {
 public:
  explicit Win32LabelPeer(ScrollingClient& client);

  void SetText(const std::string& text) override { SetNativeText(text); }
  void SendToBack() override;
  void SetWordWrap(bool wrap) override;
};

class Win32EditPeer final : public Win32Focusable, public widgetset::EditPeer {
 public:
  Win32EditPeer(ScrollingClient& client, widgetset::EditEvents& events);

  std::string Text() const override { return NativeText(); }
  void SetText(const std::string& text) override { SetNativeText(text); }
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;
  void SetMenuItems(const std::vector<std::string>& captions) override;

 private:
  // EN_CHANGE, reflected; WM_PASTE; WM_CONTEXTMENU.
  std::optional<LRESULT> Handled(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Inserts what the form library makes of the clipboard's text.
  void Paste();
  // The field's context menu, at the point that WM_CONTEXTMENU gives.
  void ShowMenu(LPARAM at);

  widgetset::EditEvents& events_;
  std::vector<std::wstring> menuItems_;
};

// The text of many lines: a read-only EDIT that shows it in the lines of WrappedText, broken at
// its width, and scrolls by its vertical bar, the wheel and the keys. Copying and a screen reader
// take the text without those breaks.
class Win32MemoPeer final : public Win32Focusable, public widgetset::MemoPeer {
 public:
  Win32MemoPeer(ScrollingClient& client, widgetset::FocusableEvents& events);

  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  std::optional<std::wstring> AccessibleValue() const override { return text_; }
  // The wheel, Ctrl+A, the copy and the context menu, its own; a new width or font breaks the
  // lines again.
  std::optional<LRESULT> Handled(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Shows the text in lines that fit the EDIT's width, from the start.
  void Wrap();
  // Copies the part of the text that the selection shows.
  void Copy() const;

  std::wstring text_;
  WrappedText wrapped_;
  int wrappedWidth_ = 0;
};

class Win32ProgressBarPeer final : public Win32Control, public widgetset::ProgressBarPeer {
 public:
  explicit Win32ProgressBarPeer(ScrollingClient& client);

  void SetPercent(int percent) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
};

class Win32ButtonPeer final : public Win32Focusable, public widgetset::ButtonPeer {
 public:
  Win32ButtonPeer(ScrollingClient& client, widgetset::ButtonEvents& events);

  void SetText(const std::string& caption) override { SetNativeText(caption); }
  void SetDefaultLook(bool isDefault) override;
  void Click() override { events_.Clicked(); }

 private:
  // BN_CLICKED, reflected.
  std::optional<LRESULT> Handled(UINT message, WPARAM wParam, LPARAM lParam) override;

  widgetset::ButtonEvents& events_;
};

class Win32FormPeer final : public widgetset::FormPeer {
 public:
  // owner: the taskbar window, which keeps the form off the taskbar; icons: the program's.
  Win32FormPeer(widgetset::FormEvents& events, HWND owner, HICON bigIcon, HICON smallIcon);
  ~Win32FormPeer() override;
  Win32FormPeer(const Win32FormPeer&) = delete;
  Win32FormPeer& operator=(const Win32FormPeer&) = delete;

  HWND Handle() const { return hwnd_; }

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetOuterBounds(const TRect& bounds) override;
  void SetColor(widgetset::Rgb color) override;
  void SetScrollExtent(int width, int height) override;
  TSize ClientSize() const override;
  TPoint ScrollPosition() const override;
  void SetScrollPosition(const TPoint& position) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  void ActivateWindow() override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  std::unique_ptr<widgetset::LabelPeer> CreateLabel() override;
  std::unique_ptr<widgetset::EditPeer> CreateEdit(widgetset::EditEvents& events) override;
  std::unique_ptr<widgetset::ButtonPeer> CreateButton(widgetset::ButtonEvents& events) override;
  std::unique_ptr<widgetset::MemoPeer> CreateMemo(widgetset::FocusableEvents& events) override;
  std::unique_ptr<widgetset::ProgressBarPeer> CreateProgressBar() override;
  void SetSystemMenuItems(const std::vector<std::string>& captions) override;

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  widgetset::FormEvents& events_;
  HWND hwnd_ = nullptr;
  std::unique_ptr<ScrollingClient> client_;
  // How many items of the form library's the system menu holds.
  int systemMenuItems_ = 0;
};
