// TForm on a top-level FormWindow.
#include "formlib/Form.h"

#include <QPalette>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "formlib/Application.h"
#include "formlib/FormWindow.h"
#include "formlib/QtGraphics.h"
#include "formlib/Scaling.h"
#include "formlib/ScrollingClient.h"

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)) {}

TForm::~TForm() = default;

QWidget* TForm::Handle() const { return window_.get(); }

QWidget* TForm::ClientHandle() const { return window_->Client().Surface(); }

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  window_->SetOuterBounds(QRect(left, top, width, height));
}

void TForm::SetColor(TColor color) {
  for (QWidget* widget : {Handle(), ClientHandle()}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
  }
}

void TForm::SetFont(const TFont& font) { font_ = font; }

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Show() {
  window_->show();
  window_->activateWindow();
  if (window_->focusWidget() == nullptr) {
    const std::vector<TWinControl*> cycle = TabCycle();
    const auto first = std::find_if(cycle.begin(), cycle.end(), [](const TWinControl* control) {
      return control->Visible() && control->Enabled();
    });
    if (first != cycle.end()) {
      (*first)->Handle()->setFocus(Qt::TabFocusReason);
    }
  }
}

void TForm::ScaleToScreen() {
  const int pixelsPerInch = Application->PixelsPerInch();
  font_.Height = FormFontHeightOnScreen(font_.Height, pixelsPerInch);
  ScaleControls(MeasureTextHeight(), pixelsPerInch);
}

int TForm::MeasureTextHeight() const { return TextCellHeight(font_); }

void TForm::ScaleControls(int textHeight, int pixelsPerInch) {
  if (textHeight == kDesignTextHeight) {
    return;
  }
  for (const auto& control : controls_) {
    const ControlBounds bounds = ScaledBounds(
        {control->Left(), control->Top(), control->Width(), control->Height()}, textHeight);
    TFont font = control->Font();
    font.Height = ScaledFontHeight(font.Height, textHeight, pixelsPerInch);
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    // An edit field's height then follows its new font.
    control->SetFont(font);
  }
}

void TForm::UpdateTabChain() {
  const std::vector<TWinControl*> cycle = TabCycle();
  for (std::size_t i = 1; i < cycle.size(); ++i) {
    QWidget::setTabOrder(cycle[i - 1]->Handle(), cycle[i]->Handle());
  }
}

void TForm::UpdateScrollExtent() {
  QSize extent(0, 0);
  for (const auto& control : controls_) {
    if (control->Visible()) {
      extent = extent.expandedTo(
          QSize(control->Left() + control->Width(), control->Top() + control->Height()));
    }
  }
  window_->Client().SetExtent(extent);
}

bool TForm::Activate(TWinControl& control) {
  if (activeControl_ == &control) {
    return false;
  }
  if (TWinControl* previous = std::exchange(activeControl_, &control)) {
    previous->ActiveChanged(false);
  }
  control.ActiveChanged(true);
  return true;
}

std::vector<TWinControl*> TForm::TabCycle() const {
  std::vector<TWinControl*> cycle;
  for (const auto& control : controls_) {
    if (auto* focusable = dynamic_cast<TWinControl*>(control.get())) {
      cycle.push_back(focusable);
    }
  }
  std::stable_sort(cycle.begin(), cycle.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  return cycle;
}
