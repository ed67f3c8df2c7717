// The top-level window of a form: its outer bounds as the desktop reports them, the scrolled
// client area that carries the controls, and closing. Used inside the form library only.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QCloseEvent;
class QResizeEvent;
class ScrollingClient;
class TForm;

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(const TForm& form);

  // Places the window's outer top-left corner, frame and title bar included, and gives the whole
  // window that size. The frame is known only once the window manager has framed the window;
  // until then, and without a window manager, the client area takes the whole size.
  void SetOuterBounds(const QRect& bounds);

  ScrollingClient& Client() const { return *client_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Closing the main form (close button, Alt+F4, the window manager's close) requests the end of
  // the program and leaves the window as it is until the loop ends; any other form just hides.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Gives the client area what the frame leaves of the outer bounds, once the frame is known.
  void FitIntoOuterBounds();

  const TForm& form_;
  ScrollingClient* client_;
  QRect outerBounds_;
  bool framePending_ = false;
};
