// TProgressBar.
#include "formlib/ProgressBar.h"

#include <algorithm>

#include "formlib/Form.h"

TProgressBar::TProgressBar(TForm& owner)
    : TControl(owner.Site()), peer_(owner.Peer().CreateProgressBar()) {
  peer_->SetPercent(0);
}

void TProgressBar::SetPosition(int percent) {
  position_ = std::clamp(percent, 0, 100);
  peer_->SetPercent(position_);
}
