// The top-level window of a form.
#include "formlib/FormWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QResizeEvent>

#include "formlib/Application.h"
#include "formlib/ScrollingClient.h"

FormWindow::FormWindow(const TForm& form) : form_(form), client_(new ScrollingClient(this)) {
  setAutoFillBackground(true);
}

void FormWindow::SetOuterBounds(const QRect& bounds) {
  outerBounds_ = bounds;
  framePending_ = true;
  move(bounds.topLeft());
  resize(bounds.size());
  FitIntoOuterBounds();
}

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      // The window manager announces its frame with the moves and resizes of the framing.
      FitIntoOuterBounds();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void FormWindow::FitIntoOuterBounds() {
  const QSize frame = frameGeometry().size() - size();
  if (!framePending_ || frame.isNull()) {
    return;
  }
  framePending_ = false;
  resize(outerBounds_.size() - frame);
  // Some platforms place the client area, not the frame, at the position asked before framing.
  if (frameGeometry().topLeft() != outerBounds_.topLeft()) {
    move(outerBounds_.topLeft());
  }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  client_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (Application != nullptr && Application->MainForm() == &form_) {
    event->ignore();
    RequestQuit();
  } else {
    event->accept();
  }
}
