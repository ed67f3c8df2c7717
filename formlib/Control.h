// The common base of the window's controls: bounds, visibility, colour, font, cursor, accessible
// name, and the dispatch of their events to the program's handlers inside the error guard, where
// the form library receives each event from the widgetset.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

class TWinControl;

// The root of everything that can raise an event.
class TObject {
 public:
  virtual ~TObject() = default;
};

// An event handler: it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// What a control asks of the form it stands on; TForm implements it. The controls know their form
// by it alone, so that the form's rules and the controls' stay apart.
class TControlSite {
 public:
  // The form, as the sender of an error in one of its events.
  virtual TObject* ErrorSender() = 0;
  // The window system, for the control's colours.
  virtual const widgetset::WidgetsetApplication& Desktop() const = 0;
  // A control was moved, resized, shown or hidden: the scroll range follows.
  virtual void UpdateScrollExtent() = 0;
  // The form library gives control the focus for reason.
  virtual void NoteFocusRequest(const TWinControl& control, widgetset::FocusReason reason) = 0;
  // The focus entered control, which the widgetset reported as reported: the form scrolls it into
  // view and makes it its active control. The reason the focus entered it for, or nothing when it
  // already was the active control (the focus came back to it with its window).
  virtual std::optional<widgetset::FocusReason> FocusArrived(TWinControl& control,
                                                             widgetset::FocusReason reported) = 0;
  // Moves the focus from control through the tab cycle.
  virtual void SelectNext(const TWinControl& control, bool forward) = 0;
  // Esc: presses the form's Cancel button; false when it has none that can be pressed.
  virtual bool PressCancelButton() = 0;

 protected:
  ~TControlSite() = default;
};

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  // The widgetset's native control; for the form library and the widgetsets' tests.
  virtual widgetset::ControlPeer& Peer() const = 0;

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
  explicit TControl(TControlSite& site);

  TControlSite& Site() const { return site_; }

  // The font has changed: a control whose size follows its font adjusts it here.
  virtual void FontChanged() {}

  // Runs a handler of the program inside the error guard, with this control's form as Sender;
  // what the widgetset reports is received here, each event guarded once.
  void Guarded(const std::function<void()>& handler) const;
  // Runs a handler of the program with this control as Sender, when it has one.
  void Dispatch(const TNotifyEvent& handler);

 private:
  // The control's colour and its font's, resolved, on the peer.
  void ShowColors();
  TControlSite& site_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
};

// A control that can take the focus.
class TWinControl : public TControl, protected virtual widgetset::FocusableEvents {
 public:
  widgetset::FocusablePeer& Peer() const override = 0;

  // The control's place in the form's tab cycle; lower values come first.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

  // Whether the control can take the focus now: visible and enabled.
  bool CanFocus() const { return Visible() && Enabled(); }
  // Gives the control the focus, as the form library does when it moves the focus.
  void SetFocus(widgetset::FocusReason reason);
  // The control has become, or stopped being, its form's active control: for the form.
  virtual void ActiveChanged(bool /*active*/) {}

 protected:
  explicit TWinControl(TControlSite& site);

  // The focus entered the control from elsewhere (or as its window first opened) for reason.
  virtual void Entered(widgetset::FocusReason /*reason*/) {}
  // A key at the control: true when the form library acted on it. Tab and Shift+Tab move the focus
  // through the form's tab cycle; Esc presses the form's Cancel button, when it has one.
  virtual bool KeyDown(widgetset::Key key, widgetset::Modifiers modifiers);

 private:
  // The form scrolls the control into view, and it becomes the form's active control; the focus
  // has entered it, unless it was already the active control (then the focus came back to it
  // with its window). The reason is the one SetFocus gave, when the focus comes from it.
  void FocusEntered(widgetset::FocusReason reported) noexcept final;
  bool KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) noexcept final;

  int tabOrder_ = 0;
};
