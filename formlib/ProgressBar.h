// TProgressBar: how far a piece of work has come, from 0 to 100 percent; it never takes the focus.
#pragma once

#include <memory>

#include "formlib/Control.h"

class TForm;

class TProgressBar final : public TControl {
 public:
  explicit TProgressBar(TForm& owner);

  widgetset::ProgressBarPeer& Peer() const override { return *peer_; }

  int Position() const { return position_; }
  // Clamped to 0 ... 100.
  void SetPosition(int percent);

 private:
  std::unique_ptr<widgetset::ProgressBarPeer> peer_;
  int position_ = 0;
};
