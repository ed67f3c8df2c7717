// The common base of the window's controls: bounds, visibility, colour, font, cursor, accessible
// name and the dispatch of their events to the program's handlers.
#pragma once

#include <functional>
#include <string>

#include "formlib/Graphics.h"

class QWidget;
class TForm;

// The root of everything that can raise an event.
class TObject {
 public:
  virtual ~TObject() = default;
};

// An event handler: it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TObject {
 public:
  // Which of the widget's colours Color and Font.Color set: a label's surface and text, an
  // edit field's text area and text, a button's face and caption.
  enum class Surface { Label, Edit, Button };

  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TForm& Owner() const { return owner_; }
  // The Qt widget that draws the control; for the form library and its tests.
  QWidget* Handle() const { return widget_; }

  // Position and size in pixels in the form's client area.
  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  // The control's own flags: a visible control on a hidden form is still Visible.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // What a screen reader announces for the control; nothing on the screen shows it.
  void SetAccessibleName(const std::string& name);

 protected:
  // The widget is a child of the form's client area, which owns it.
  TControl(TForm& owner, QWidget* widget, Surface surface);

  // The font has changed: a control whose size follows its font adjusts it here.
  virtual void FontChanged() {}

  // Runs a handler of the program inside the error guard, with this control as Sender.
  void Dispatch(const TNotifyEvent& handler);

 private:
  TForm& owner_;
  QWidget* widget_;
  Surface surface_;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
};

// A control that can take the focus.
class TWinControl : public TControl {
 public:
  // The control's place in the form's tab cycle; lower values come first.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder);

 protected:
  TWinControl(TForm& owner, QWidget* widget, Surface surface);

  // For the widget, when it receives the focus: the control becomes the form's active control.
  // True when it was not already, that is when the focus enters it; false when the focus comes
  // back to it as its window is activated again.
  bool TakeFocus();

 private:
  friend class TForm;
  // The control has become, or stopped being, the form's active control.
  virtual void ActiveChanged(bool /*active*/) {}

  int tabOrder_ = 0;
};
