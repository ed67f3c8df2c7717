// The scrolled client area of a form.
#include "formlib/qt/ScrollingClient.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

ScrollingClient::ScrollingClient(QWidget* window) : QScrollArea(window) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // The surface fills the client area and never gets smaller than the extent: beyond it the
  // scroll bars take over.
  setWidgetResizable(true);
  auto* surface = new QWidget;
  surface->setAutoFillBackground(true);
  setWidget(surface);
}

void ScrollingClient::SetExtent(const QSize& extent) {
  Surface()->setMinimumSize(extent);
  // A smaller extent does not resize the surface, so the scroll bars are fitted here.
  QEvent fit(QEvent::LayoutRequest);
  event(&fit);
}

void ScrollingClient::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void ScrollingClient::wheelEvent(QWheelEvent* event) {
  // Shift turns a turn up or down sideways.
  if ((event->modifiers() & Qt::ShiftModifier) == 0 || event->angleDelta().y() == 0) {
    QScrollArea::wheelEvent(event);
    return;
  }
  QWheelEvent sideways(event->position(), event->globalPosition(), event->pixelDelta().transposed(),
                       event->angleDelta().transposed(), event->buttons(),
                       event->modifiers() & ~Qt::ShiftModifier, event->phase(), event->inverted(),
                       event->source(), event->pointingDevice());
  QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
  event->setAccepted(sideways.isAccepted());
}
