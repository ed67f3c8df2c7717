// TEdit on EditWidget, a QLineEdit.
#include "formlib/Edit.h"

#include "formlib/EditWidget.h"
#include "formlib/Form.h"
#include "formlib/QtGraphics.h"

namespace {

// Eight times the system's thin-border height of one pixel.
constexpr int kBorderAllowance = 8;

}  // namespace

TEdit::TEdit(TForm& owner)
    : TWinControl(owner, new EditWidget(owner.ClientHandle()), Surface::Edit),
      edit_(static_cast<EditWidget*>(Handle())) {
  edit_->onFocusIn = [this] { return TakeFocus(); };
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Dispatch(OnChange); });
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  const QString converted = QString::fromStdString(text);
  if (edit_->text() != converted) {
    edit_->setText(converted);
  }
}

void TEdit::FontChanged() {
  SetBounds(Left(), Top(), Width(), TextCellHeight(Font()) + kBorderAllowance);
}
