// TLabel: a caption drawn on the form; it never takes the focus and reacts to nothing.
#pragma once

#include <memory>
#include <string>

#include "formlib/Control.h"

class TForm;
class TWinControl;

class TLabel final : public TControl {
 public:
  explicit TLabel(TForm& owner);

  widgetset::LabelPeer& Peer() const override { return *peer_; }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The control that the label names: a screen reader announces the control by the label's
  // caption. Nothing on the screen changes.
  void SetFocusControl(TWinControl& control);
  // Wraps the caption between words at the label's width; one line by default.
  void SetWordWrap(bool wrap) { peer_->SetWordWrap(wrap); }

 private:
  std::unique_ptr<widgetset::LabelPeer> peer_;
  std::string caption_;
};
