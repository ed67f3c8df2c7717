// TLabel.
#include "formlib/Label.h"

#include "formlib/Form.h"

TLabel::TLabel(TForm& owner) : TControl(owner.Site()), peer_(owner.Peer().CreateLabel()) {
  // A label lies beneath every edit field and button, which may cover its ends.
  peer_->SendToBack();
}

void TLabel::SetCaption(const std::string& caption) {
  peer_->SetText(caption);
  caption_ = caption;
}

void TLabel::SetFocusControl(TWinControl& control) { peer_->SetLabelFor(control.Peer()); }
