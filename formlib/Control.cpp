// The common base of the window's controls.
#include "formlib/Control.h"

#include <QPalette>
#include <QWidget>

#include "formlib/ErrorGuard.h"
#include "formlib/Form.h"
#include "formlib/QtGraphics.h"

namespace {

struct PaletteRoles {
  QPalette::ColorRole background;
  QPalette::ColorRole text;
};

PaletteRoles RolesOf(TControl::Surface surface) {
  switch (surface) {
    case TControl::Surface::Label:
      return {QPalette::Window, QPalette::WindowText};
    case TControl::Surface::Edit:
      return {QPalette::Base, QPalette::Text};
    case TControl::Surface::Button:
      break;
  }
  return {QPalette::Button, QPalette::ButtonText};
}

}  // namespace

TControl::TControl(TForm& owner, QWidget* widget, Surface surface)
    : owner_(owner), widget_(widget), surface_(surface) {}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
  owner_.UpdateScrollExtent();
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

bool TControl::Visible() const { return widget_->isVisibleTo(widget_->window()); }
void TControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
  owner_.UpdateScrollExtent();
}
bool TControl::Enabled() const { return widget_->isEnabledTo(widget_->window()); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TControl::SetColor(TColor color) {
  color_ = color;
  QPalette palette = widget_->palette();
  palette.setColor(RolesOf(surface_).background, ToQColor(color));
  widget_->setPalette(palette);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(ToQFont(font));
  QPalette palette = widget_->palette();
  palette.setColor(RolesOf(surface_).text, ToQColor(font.Color));
  widget_->setPalette(palette);
  FontChanged();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor != TCursor::crDefault) {
    widget_->setCursor(ToQCursor(cursor));
  } else if (surface_ == Surface::Edit) {
    widget_->setCursor(Qt::IBeamCursor);  // the text cursor that edit fields show
  } else {
    widget_->unsetCursor();
  }
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

void TControl::Dispatch(const TNotifyEvent& handler) {
  if (handler) {
    RunGuarded(&owner_, [&] { handler(this); });
  }
}

TWinControl::TWinControl(TForm& owner, QWidget* widget, Surface surface)
    : TControl(owner, widget, surface) {
  widget->setFocusPolicy(Qt::StrongFocus);
}

void TWinControl::SetTabOrder(int tabOrder) {
  tabOrder_ = tabOrder;
  Owner().UpdateTabChain();
}

bool TWinControl::TakeFocus() { return Owner().Activate(*this); }
