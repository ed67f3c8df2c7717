// TLabel.
#include "formlib/Label.h"

TLabel::TLabel(TForm& owner) : TControl(owner, widgetset::ControlKind::Label) {
  // A label lies beneath every edit field and button, which may cover its ends.
  Peer().SendToBack();
}

std::string TLabel::Caption() const { return Peer().Text(); }

void TLabel::SetCaption(const std::string& caption) { Peer().SetText(caption); }

void TLabel::SetFocusControl(TWinControl& control) { Peer().SetLabelFor(control.Peer()); }
