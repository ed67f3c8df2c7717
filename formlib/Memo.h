// TMemo: a read-only text of many lines, wrapped at its width, that the user scrolls, selects in
// and copies from; Tab and Esc keep their meaning in it.
#pragma once

#include <memory>
#include <string>

#include "formlib/Control.h"

class TForm;

class TMemo final : public TWinControl {
 public:
  explicit TMemo(TForm& owner);

  widgetset::MemoPeer& Peer() const override { return *peer_; }

  std::string Text() const { return peer_->Text(); }
  // Replaces the text whole, shown from its start.
  void SetText(const std::string& text) { peer_->SetText(text); }

 private:
  std::unique_ptr<widgetset::MemoPeer> peer_;
};
