// The top-level window of a form.
#include "formlib/qt/FormWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QResizeEvent>

#include "formlib/qt/ButtonWidget.h"
#include "formlib/qt/EditWidget.h"
#include "formlib/qt/MemoWidget.h"
#include "formlib/qt/ScrollingClient.h"

namespace {

// A screen reader meets a form as a top-level frame, named by its caption; Qt would offer a plain
// widget as a mere filler.
QAccessibleInterface* AccessibleFormWindow(const QString& /*className*/, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

widgetset::FocusableEvents* EventsOf(QWidget* widget) {
  if (auto* edit = dynamic_cast<EditWidget*>(widget)) {
    return &edit->Events();
  }
  if (auto* button = dynamic_cast<ButtonWidget*>(widget)) {
    return &button->Events();
  }
  if (auto* memo = dynamic_cast<MemoWidget*>(widget)) {
    return &memo->Events();
  }
  return nullptr;
}

}  // namespace

FormWindow::FormWindow(widgetset::FormEvents& events)
    : events_(events), client_(new ScrollingClient(this)) {
  static const bool accessible = (QAccessible::installFactory(AccessibleFormWindow), true);
  static_cast<void>(accessible);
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
    case QEvent::WindowActivate:
      // Before Qt gives the focus back to the window's focused widget itself.
      events_.WindowActivated();
      break;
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
  if (events_.CloseRequested()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool FormWindow::focusNextPrevChild(bool next) {
  widgetset::FocusableEvents* events = EventsOf(focusWidget());
  return events != nullptr && events->KeyPressed(widgetset::Key::Tab, {.shift = !next});
}
