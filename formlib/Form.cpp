// TForm on a top-level QWidget.
#include "formlib/Form.h"

#include <QCloseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "formlib/Application.h"
#include "formlib/Control.h"
#include "formlib/QtGraphics.h"

namespace {

// The window of a form. Closing the main form (close button, Alt+F4, the window manager's
// close) requests the end of the program and leaves the window as it is until the loop ends;
// any other form just hides.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(const TForm& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (Application != nullptr && Application->MainForm() == &form_) {
      event->ignore();
      RequestQuit();
    } else {
      event->accept();
    }
  }

 private:
  const TForm& form_;
};

}  // namespace

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)) {
  window_->setAutoFillBackground(true);
}

TForm::~TForm() = default;

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  window_->move(left, top);
  window_->resize(width, height);
}

void TForm::SetColor(TColor color) {
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  window_->setPalette(palette);
}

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

void TForm::UpdateTabChain() {
  const std::vector<TWinControl*> cycle = TabCycle();
  for (std::size_t i = 1; i < cycle.size(); ++i) {
    QWidget::setTabOrder(cycle[i - 1]->Handle(), cycle[i]->Handle());
  }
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
