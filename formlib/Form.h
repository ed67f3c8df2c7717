// TForm: a top-level window that owns its controls and keeps their tab cycle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formlib/Control.h"
#include "formlib/Graphics.h"

class QWidget;
class TWinControl;

class TForm : public TObject {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // The window's title bar text.
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The window's outer top-left corner on the screen and the size of its client area.
  void SetBounds(int left, int top, int width, int height);
  void SetColor(TColor color);

  bool Visible() const;
  // Shows and activates the window; the focus goes to the first control in tab order that
  // can take it, unless a control of the window already holds it.
  void Show();

  // Creates a control on this form; the form owns it and destroys it with its window.
  template <class Control>
  Control& Insert() {
    auto control = std::make_unique<Control>(*this);
    Control& inserted = *control;
    controls_.push_back(std::move(control));
    return inserted;
  }

  // The Qt widget of the window, parent of every control's widget; for the form library and
  // its tests.
  QWidget* Handle() const { return window_.get(); }

  // Links the focusable controls in the order of their TabOrder.
  void UpdateTabChain();

 private:
  std::vector<TWinControl*> TabCycle() const;

  // Declared before the window so that the window and its widgets go first.
  std::vector<std::unique_ptr<TControl>> controls_;
  std::unique_ptr<QWidget> window_;
};
