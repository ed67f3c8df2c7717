// The null widgetset's native controls: what the form library set on each (NullControl), and the
// focus and keys of those that take the focus (NullFocusable). The kinds are NullLabel, NullEdit
// and NullButton. See formlib/null/NullWidgetset.h.
#pragma once

#include <optional>
#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

namespace nullwidgetset {

// The keys a test can press; Home, End, Backspace, Delete, the Menu key, F10 and the letters A and
// C (for Ctrl+A and Ctrl+C) reach the form library as Other.
enum class Key {
  Tab,
  Enter,
  Space,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Backspace,
  Delete,
  Menu,
  F10,
  A,
  C,
  Other
};

class NullApplication;
class NullForm;

class NullControl : public virtual widgetset::ControlPeer {
 public:
  ~NullControl() override;
  NullControl(const NullControl&) = delete;
  NullControl& operator=(const NullControl&) = delete;

  // What the form library asked.
  NullForm& Form() const { return form_; }
  const TRect& Bounds() const { return bounds_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  widgetset::Rgb Background() const { return background_; }
  widgetset::Rgb TextColor() const { return textColor_; }
  const widgetset::Typeface& Font() const { return font_; }
  TCursor Cursor() const { return cursor_; }
  const std::string& AccessibleName() const { return accessibleName_; }
  // A label's or button's caption, an edit field's text.
  std::string Text() const;
  // Buttons: the default look.
  bool DefaultLook() const { return defaultLook_; }

  // Edit fields: the caret and the selection, in characters; the selection runs from its anchor
  // to the caret.
  int Caret() const { return caret_; }
  int SelectionStart() const;
  int SelectionLength() const;
  std::string SelectedText() const;

  bool Focused() const;
  // Visible, enabled, and of a kind that takes the focus.
  virtual bool CanTakeFocus() const { return false; }
  // The reason of the last FocusEntered this control reported.
  std::optional<widgetset::FocusReason> LastFocusReason() const { return lastFocusReason_; }

  // The user clicks the control with the mouse, at that point of it (an edit field's caret goes
  // there), or without a point past the end of its text.
  bool MouseClick(std::optional<TPoint> at = std::nullopt);
  // The user clicks it with the right button: as a click, and an edit field opens its menu.
  bool RightClick();

  // widgetset::ControlPeer
  void SetBounds(const TRect& bounds) override { bounds_ = bounds; }
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override { font_ = font; }
  void SetCursor(TCursor cursor, const CursorPicture& /*picture*/) override { cursor_ = cursor; }
  void SetAccessibleName(const std::string& name) override { accessibleName_ = name; }

 protected:
  explicit NullControl(NullForm& form);

  // What the control does natively on a click, once it has the focus it may take.
  virtual void Clicked(std::optional<TPoint> /*at*/) {}
  // What it does on a right click; the same as a click, but for an edit field's menu.
  virtual void RightClicked() {}
  // Activates the form and gives the control the focus as a click does; false when out of reach.
  bool ReachByMouse();
  NullApplication& Desktop() const;
  // The user's input can reach the control's window.
  bool FormTakesInput() const;

  NullForm& form_;
  std::u32string text_;
  int caret_ = 0;
  int anchor_ = 0;
  bool defaultLook_ = false;
  std::optional<widgetset::FocusReason> lastFocusReason_;

 private:
  friend class NullForm;

  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  widgetset::Rgb background_;
  widgetset::Rgb textColor_;
  widgetset::Typeface font_;
  TCursor cursor_ = TCursor::crDefault;
  std::string accessibleName_;
};

// An edit field or a button: it takes the focus and reports it and its keys.
class NullFocusable : public NullControl, public virtual widgetset::FocusablePeer {
 public:
  bool CanTakeFocus() const override { return Visible() && Enabled(); }
  void SetFocus(widgetset::FocusReason reason) override;

 protected:
  NullFocusable(NullForm& form, widgetset::FocusableEvents& events)
      : NullControl(form), events_(events) {}

 private:
  friend class NullApplication;

  // The native behaviour, once the form library has left the key, the character or the paste to
  // the control; false when the control takes no paste.
  virtual void ActOnKey(Key /*key*/, widgetset::Modifiers /*modifiers*/) {}
  virtual void Typed(char32_t /*character*/) {}
  virtual bool Pasted(const std::string& /*offered*/) { return false; }
  void FocusEntered(widgetset::FocusReason reason);

  widgetset::FocusableEvents& events_;
};

class NullLabel final : public NullControl, public widgetset::LabelPeer {
 public:
  explicit NullLabel(NullForm& form) : NullControl(form) {}

  void SetText(const std::string& text) override;
  void SendToBack() override;
};

class NullProgressBar final : public NullControl, public widgetset::ProgressBarPeer {
 public:
  explicit NullProgressBar(NullForm& form) : NullControl(form) {}

  void SetPercent(int /*percent*/) override {}
};

class NullButton final : public NullFocusable, public widgetset::ButtonPeer {
 public:
  NullButton(NullForm& form, widgetset::ButtonEvents& events)
      : NullFocusable(form, events), events_(events) {}

  void SetText(const std::string& caption) override;
  void SetDefaultLook(bool isDefault) override { defaultLook_ = isDefault; }
  void Click() override;

 private:
  void Clicked(std::optional<TPoint> at) override;
  // Space presses the button; Enter never does natively.
  void ActOnKey(Key key, widgetset::Modifiers modifiers) override;

  widgetset::ButtonEvents& events_;
};

}  // namespace nullwidgetset
