// TButton on ButtonWidget, a QPushButton.
#include "formlib/Button.h"

#include "formlib/ButtonWidget.h"
#include "formlib/Form.h"

TButton::TButton(TForm& owner)
    : TWinControl(owner, new ButtonWidget(owner.ClientHandle()), Surface::Button),
      button_(static_cast<ButtonWidget*>(Handle())) {
  button_->onFocusIn = [this] { TakeFocus(); };
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Dispatch(OnClick); });
}

std::string TButton::Caption() const { return button_->text().toStdString(); }

void TButton::SetCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}

void TButton::ActiveChanged(bool active) { button_->setDefault(active); }
