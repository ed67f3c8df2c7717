// TEdit on QLineEdit.
#include "formlib/Edit.h"

#include <QLineEdit>

#include "formlib/Form.h"

TEdit::TEdit(TForm& owner)
    : TWinControl(owner, new QLineEdit(owner.Handle()), Surface::Edit),
      edit_(static_cast<QLineEdit*>(Handle())) {
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Dispatch(OnChange); });
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  const QString converted = QString::fromStdString(text);
  if (edit_->text() != converted) {
    edit_->setText(converted);
  }
}
