// TEdit: a single-line edit field with a change event. Its height follows its font, entering it by
// the keyboard selects its whole text, Up and Down move its caret, and a paste keeps its first
// line.
#pragma once

#include <memory>
#include <string>

#include "formlib/Control.h"
#include "formlib/MenuItem.h"

class TForm;

class TEdit final : public TWinControl, private widgetset::EditEvents {
 public:
  explicit TEdit(TForm& owner);

  widgetset::EditPeer& Peer() const override { return *peer_; }

  std::string Text() const;
  // Replaces the text whole, reporting OnChange once; writing the text that the field already
  // shows changes nothing and reports nothing.
  void SetText(const std::string& text);

  // Every change of the text: typing, deleting, pasting, cutting, undoing, SetText.
  TNotifyEvent OnChange;

  // The items that the field's context menu shows after the toolkit's own, where the widgetset
  // has such a menu (contextMenus); each item's onClick gets the field as Sender.
  void SetMenuItems(std::vector<TMenuItem> items);

 private:
  // The font's line height plus the sunken border's allowance of eight thin-border heights.
  void FontChanged() override;
  // AutoSelect: entered other than by the mouse, the field selects its whole text; by the mouse,
  // the caret goes where the click was.
  void Entered(widgetset::FocusReason reason) override;
  // Up and Down move the caret one character back and forward, as Left and Right do, Shift
  // extending the selection; then Tab as in any control.
  bool KeyDown(widgetset::Key key, widgetset::Modifiers modifiers) override;
  // The user's change; the one that SetText makes is reported by SetText alone.
  void TextChanged() noexcept override;
  // Only the first line: the field has one.
  std::string PastedText(const std::string& offered) noexcept override;
  void MenuItemChosen(int index) noexcept override;

  std::unique_ptr<widgetset::EditPeer> peer_;
  std::vector<TMenuItem> menuItems_;
  bool settingText_ = false;
};
