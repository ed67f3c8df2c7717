// TLabel on QLabel.
#include "formlib/Label.h"

#include <QLabel>

#include "formlib/Form.h"

TLabel::TLabel(TForm& owner)
    : TControl(owner, new QLabel(owner.ClientHandle()), Surface::Label),
      label_(static_cast<QLabel*>(Handle())) {
  // A label is drawn on the form's own surface, beneath every edit field and button.
  label_->lower();
  // It fills its whole rectangle with its colour, then draws its caption at the top left, as
  // typed: no markup, no accelerator.
  label_->setAutoFillBackground(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(false);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
}

void TLabel::SetFocusControl(TWinControl& control) { label_->setBuddy(control.Handle()); }
