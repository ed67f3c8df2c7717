// The client area of a form: the surface that carries the controls, with scroll bars whenever the
// window is smaller than the extent of the visible controls, scrolled by them and by the mouse
// wheel. Used inside the form library only.
#pragma once

#include <QScrollArea>
#include <QSize>

class QKeyEvent;
class QWheelEvent;

class ScrollingClient final : public QScrollArea {
 public:
  explicit ScrollingClient(QWidget* window);

  // The widget that the controls are placed on; it never moves them.
  QWidget* Surface() const { return widget(); }

  // How far the visible controls reach, from the client area's top-left corner.
  void SetExtent(const QSize& extent);

 protected:
  // The keys belong to the controls: the client area never scrolls by keyboard.
  void keyPressEvent(QKeyEvent* event) override;
  // The wheel scrolls up and down, and sideways with Shift held (Qt would page up and down).
  void wheelEvent(QWheelEvent* event) override;
};
