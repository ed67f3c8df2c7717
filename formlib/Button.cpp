// TButton on QPushButton.
#include "formlib/Button.h"

#include <QPushButton>

#include "formlib/Form.h"

TButton::TButton(TForm& owner)
    : TWinControl(owner, new QPushButton(owner.Handle()), Surface::Button),
      button_(static_cast<QPushButton*>(Handle())) {
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Dispatch(OnClick); });
}

std::string TButton::Caption() const { return button_->text().toStdString(); }

void TButton::SetCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}
