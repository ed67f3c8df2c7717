// The Qt widget of an edit field: it reports the focus, the keys, the user's changes of its text
// and its pastes to the form library. Used inside the Qt widgetset only.
#pragma once

#include <QLineEdit>
#include <QStringList>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;
class QContextMenuEvent;
class QKeyEvent;
class QPaintEvent;
class SingleLinePaste;

class EditWidget final : public QLineEdit {
 public:
  EditWidget(QWidget* parent, widgetset::EditEvents& events);

  widgetset::EditEvents& Events() const { return events_; }
  // The form library's items, after the standard ones of the field's context menu.
  void SetMenuItems(const QStringList& captions) { menuItems_ = captions; }

 protected:
  // The keys first go to the form library; the Menu key and Shift+F10 open the context menu at
  // the caret.
  bool event(QEvent* event) override;
  // The standard context menu, its Paste pasting the first line, then the form library's items.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The text as the line edit draws it, inside the sunken border that the field draws itself.
  void paintEvent(QPaintEvent* event) override;

 private:
  widgetset::EditEvents& events_;
  SingleLinePaste* paste_;
  QStringList menuItems_;
};
