// The common base of the window's controls: bounds, visibility, colour, font, cursor, accessible
// name, and the dispatch of their events to the program's handlers inside the error guard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

class TForm;

// The root of everything that can raise an event.
class TObject {
 public:
  virtual ~TObject() = default;
};

// An event handler: it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TObject, protected widgetset::ControlEvents {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  TForm& Owner() const { return owner_; }
  // The widgetset's native control; for the form library, the widgetsets and their tests.
  widgetset::ControlPeer& Peer() const { return *peer_; }

  // Position and size in pixels in the form's client area.
  void SetBounds(int left, int top, int width, int height);
  const TRect& BoundsRect() const { return bounds_; }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }

  // The control's own flags: a visible control on a hidden form is still Visible.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // What a screen reader announces for the control; nothing on the screen shows it.
  void SetAccessibleName(const std::string& name);

 protected:
  TControl(TForm& owner, widgetset::ControlKind kind);

  // The font has changed: a control whose size follows its font adjusts it here.
  virtual void FontChanged() {}

  // Runs a handler of the program inside the error guard, with this control as Sender.
  void Dispatch(const TNotifyEvent& handler);

  // The events of a control that reacts to none of them.
  void FocusEntered(widgetset::FocusReason /*reason*/) override {}
  bool KeyPressed(widgetset::Key /*key*/, widgetset::Modifiers /*modifiers*/) override {
    return false;
  }
  void Clicked() override {}
  void TextChanged() override {}
  std::string PastedText(const std::string& offered) override { return offered; }

 private:
  // The control's colour and its font's, resolved, on the peer.
  void ShowColors();
  TForm& owner_;
  std::unique_ptr<widgetset::ControlPeer> peer_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
};

// A control that can take the focus.
class TWinControl : public TControl {
 public:
  // The control's place in the form's tab cycle; lower values come first.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

  // Whether the control can take the focus now: visible and enabled.
  bool CanFocus() const { return Visible() && Enabled(); }
  // Gives the control the focus, as the form library does when it moves the focus.
  void SetFocus(widgetset::FocusReason reason);

 protected:
  TWinControl(TForm& owner, widgetset::ControlKind kind);

  // The form scrolls the control into view, and it becomes the form's active control; the focus
  // has entered it, unless it was already the active control (then the focus came back to it
  // with its window).
  void FocusEntered(widgetset::FocusReason reason) override;
  // The focus entered the control from elsewhere (or as its window first opened) for reason.
  virtual void Entered(widgetset::FocusReason /*reason*/) {}
  // Tab and Shift+Tab move the focus through the form's tab cycle.
  bool KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) override;

 private:
  friend class TForm;
  // The control has become, or stopped being, the form's active control.
  virtual void ActiveChanged(bool /*active*/) {}

  int tabOrder_ = 0;
};
