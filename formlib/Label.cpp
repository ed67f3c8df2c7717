// TLabel on QLabel.
#include "formlib/Label.h"

#include <QLabel>

#include "formlib/Form.h"

TLabel::TLabel(TForm& owner)
    : TControl(owner, new QLabel(owner.Handle()), Surface::Label),
      label_(static_cast<QLabel*>(Handle())) {
  // A label fills its whole rectangle with its colour, then draws its caption at the top left.
  label_->setAutoFillBackground(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(false);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
}
