// The Qt widget of an edit field.
#include "formlib/qt/EditWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <limits>

#include "formlib/qt/KeyReport.h"
#include "formlib/qt/SingleLinePaste.h"
#include "formlib/qt/SunkenBorder.h"

EditWidget::EditWidget(QWidget* parent, widgetset::EditEvents& events)
    : QLineEdit(parent), events_(events) {
  // No limit of the field's own: a longer text scrolls sideways within it.
  setMaxLength(std::numeric_limits<int>::max());
  // Owned by the field: what is pasted or dropped keeps only its first line.
  paste_ = new SingleLinePaste(*this, events);
  // The field draws its own sunken border instead of the style's frame; the text stays inside it.
  setFrame(false);
  setTextMargins(kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QLineEdit::textChanged, this, [this] { events_.TextChanged(); });
}

namespace {

bool OpensContextMenu(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

bool EditWidget::event(QEvent* event) {
  // Before QWidget::event, which would move the focus on Tab itself.
  if (ReportKey(*event, events_)) {
    return true;
  }
  if (OpensContextMenu(*event)) {
    event->accept();
    const QPoint caret = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
    contextMenuEvent(&menu);
    return true;
  }
  return QLineEdit::event(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = paste_->StandardContextMenu();
  if (!menuItems_.isEmpty()) {
    menu->addSeparator();
  }
  for (int item = 0; item < menuItems_.size(); ++item) {
    // Once the menu has gone, as the toolkit's own items act: what the item opens takes the
    // activation then, and the menu gives none back to the field after it.
    connect(
        menu->addAction(menuItems_[item]), &QAction::triggered, this,
        [this, item] { events_.MenuItemChosen(item); }, Qt::QueuedConnection);
  }
  menu->popup(event->globalPos());
  event->accept();
}

void EditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawSunkenBorder(painter, rect(), palette());
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  events_.FocusEntered(ToFocusReason(event->reason()));
}
