// The top-level window of a form: its outer bounds as the desktop reports them, the scrolled
// client area that carries the controls, and closing. Used inside the Qt widgetset only.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "formlib/Widgetset.h"

class QCloseEvent;
class QResizeEvent;
class ScrollingClient;

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(widgetset::FormEvents& events);

  // Places the window's outer top-left corner, frame and title bar included, and gives the whole
  // window that size. The frame is known only once the window manager has framed the window;
  // until then, and without a window manager, the client area takes the whole size.
  void SetOuterBounds(const QRect& bounds);

  ScrollingClient& Client() const { return *client_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The close button, Alt+F4, the window manager's close: the form decides.
  void closeEvent(QCloseEvent* event) override;
  // Qt moves the focus on by itself when the focused control is hidden or disabled: it goes on
  // as Tab would take it, through the form's tab cycle.
  bool focusNextPrevChild(bool next) override;

 private:
  // Gives the client area what the frame leaves of the outer bounds, once the frame is known.
  void FitIntoOuterBounds();

  widgetset::FormEvents& events_;
  ScrollingClient* client_;
  QRect outerBounds_;
  bool framePending_ = false;
};
