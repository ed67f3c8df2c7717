// TButton: a push button with a click event; while it has the focus it looks like the default
// button and answers Enter, and the arrow keys move the focus through the tab cycle. A Cancel
// button is pressed by Esc anywhere in its form.
#pragma once

#include <memory>
#include <string>

#include "formlib/Control.h"

class TForm;

class TButton final : public TWinControl, private widgetset::ButtonEvents {
 public:
  explicit TButton(TForm& owner);

  widgetset::ButtonPeer& Peer() const override { return *peer_; }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Esc in any control of the form presses this button, while it is visible and enabled.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }

  // Presses the button as a click does: OnClick, in the error guard.
  void Click() { peer_->Click(); }

  // A mouse click, or Space or Enter while the button has the focus; Esc on a Cancel button.
  TNotifyEvent OnClick;

 private:
  // The heavier border of the default button goes with the focus.
  void ActiveChanged(bool active) override;
  // Enter without Shift, Ctrl or Alt presses the button, and with them nothing: Enter never
  // presses a button natively. Right and Down move the focus forward, Left and Up backward.
  // Not Default: Enter presses only the focused button.
  bool KeyDown(widgetset::Key key, widgetset::Modifiers modifiers) override;
  void Clicked() noexcept override;

  std::unique_ptr<widgetset::ButtonPeer> peer_;
  std::string caption_;
  bool cancel_ = false;
};
