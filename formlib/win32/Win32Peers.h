// The Win32 widgetset's native controls and windows: a STATIC, an EDIT or a BUTTON on a form's
// scrolled client area. Used inside the Win32 widgetset only.
//
// A form reports WindowActivated on every WM_ACTIVATE that activates it, and the form library
// gives the focus back to its active control: Windows itself would leave the focus on the window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "formlib/Widgetset.h"
#include "formlib/win32/AccessibleName.h"
#include "formlib/win32/ScrollingClient.h"

class Win32ControlPeer final : public widgetset::ControlPeer {
 public:
  Win32ControlPeer(widgetset::ControlKind kind, ScrollingClient& client,
                   widgetset::ControlEvents& events);
  ~Win32ControlPeer() override;
  Win32ControlPeer(const Win32ControlPeer&) = delete;
  Win32ControlPeer& operator=(const Win32ControlPeer&) = delete;

  // The peer of one of our controls, else null.
  static Win32ControlPeer* Of(HWND control);
  // WM_CTLCOLOR*: sets the colours on dc and returns the background's brush.
  HBRUSH Colorize(HDC dc) const;
  // WM_COMMAND: an edit field's EN_CHANGE, a button's BN_CLICKED.
  void Notified(WORD code);

  void SetBounds(const TRect& bounds) override;
  void SendToBack() override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override;
  void SetCursor(TCursor cursor) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus(widgetset::FocusReason reason) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;
  void SetDefaultLook(bool isDefault) override;
  void Click() override;
  void SetAccessibleName(const std::string& name) override;
  void SetLabelFor(widgetset::ControlPeer& control) override;

 private:
  static LRESULT CALLBACK Subclassed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Native(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_PASTE in an edit field: inserts what the form library makes of the clipboard's text.
  void Paste();

  widgetset::ControlKind kind_;
  widgetset::ControlEvents& events_;
  ScrollingClient& client_;
  HWND hwnd_ = nullptr;
  WNDPROC native_ = nullptr;
  HFONT font_ = nullptr;
  COLORREF background_ = 0;
  HBRUSH brush_ = nullptr;
  COLORREF text_ = 0;
  HCURSOR cursor_ = nullptr;
  std::unique_ptr<AccessibleName> accessibleName_;
  // While SetText changes an edit field: its EN_CHANGE is the form library's to report.
  bool settingText_ = false;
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
  bool Visible() const override;
  void ActivateWindow() override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  std::unique_ptr<widgetset::ControlPeer> CreateControl(widgetset::ControlKind kind,
                                                        widgetset::ControlEvents& events) override;

 private:
  template <class Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  widgetset::FormEvents& events_;
  HWND hwnd_ = nullptr;
  std::unique_ptr<ScrollingClient> client_;
};
