// The null widgetset's native control: what the form library set on it, and an edit field's text,
// caret and selection; the user's keys at it. See formlib/null/NullWidgetset.h.
#pragma once

#include <optional>
#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

namespace nullwidgetset {

// The keys a test can press; Home, End, Backspace and Delete reach the form library as Other.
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
  Other
};

class NullForm;

class NullControl final : public widgetset::ControlPeer {
 public:
  NullControl(NullForm& form, widgetset::ControlKind kind, widgetset::ControlEvents& events);
  ~NullControl() override;
  NullControl(const NullControl&) = delete;
  NullControl& operator=(const NullControl&) = delete;

  // What the form library asked.
  widgetset::ControlKind Kind() const { return kind_; }
  NullForm& Form() const { return form_; }
  const TRect& Bounds() const { return bounds_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  widgetset::Rgb Background() const { return background_; }
  widgetset::Rgb TextColor() const { return textColor_; }
  const widgetset::Typeface& Font() const { return font_; }
  TCursor Cursor() const { return cursor_; }
  bool DefaultLook() const { return defaultLook_; }
  const std::string& AccessibleName() const { return accessibleName_; }
  // The control this label names; null for other controls.
  const NullControl* LabelFor() const { return labelFor_; }

  // Edit fields: the caret and the selection, in characters; the selection runs from its anchor
  // to the caret.
  int Caret() const { return caret_; }
  int SelectionStart() const;
  int SelectionLength() const;
  std::string SelectedText() const;

  bool Focused() const;
  // Visible, enabled, and a kind that takes the focus.
  bool CanTakeFocus() const;
  // The reason of the last FocusEntered this control reported.
  std::optional<widgetset::FocusReason> LastFocusReason() const { return lastFocusReason_; }

  // The user clicks the control with the mouse.
  bool MouseClick();

  // widgetset::ControlPeer
  void SetBounds(const TRect& bounds) override { bounds_ = bounds; }
  void SendToBack() override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(widgetset::Rgb background, widgetset::Rgb text) override;
  void SetFont(const widgetset::Typeface& font) override { font_ = font; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus(widgetset::FocusReason reason) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;
  void SetDefaultLook(bool isDefault) override { defaultLook_ = isDefault; }
  void Click() override;
  void SetAccessibleName(const std::string& name) override { accessibleName_ = name; }
  void SetLabelFor(widgetset::ControlPeer& control) override;

 private:
  friend class NullApplication;
  friend class NullForm;

  // The native behaviour, once the form library has left the key or the text to the control.
  void ActOnKey(Key key, widgetset::Modifiers modifiers);
  void ReplaceSelection(const std::u32string& inserted);
  void PlaceCaret(int position, bool extendSelection);
  // The user's change of the text, reported.
  void ChangeText(std::u32string text);
  void FocusEntered(widgetset::FocusReason reason);
  void Forget(const NullControl& control);

  NullForm& form_;
  widgetset::ControlKind kind_;
  widgetset::ControlEvents& events_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  widgetset::Rgb background_;
  widgetset::Rgb textColor_;
  widgetset::Typeface font_;
  TCursor cursor_ = TCursor::crDefault;
  bool defaultLook_ = false;
  std::string accessibleName_;
  const NullControl* labelFor_ = nullptr;
  std::u32string text_;
  int caret_ = 0;
  int anchor_ = 0;
  std::optional<widgetset::FocusReason> lastFocusReason_;
};

}  // namespace nullwidgetset
