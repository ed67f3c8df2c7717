// What is pasted or dropped into a one-line field is what the form library makes of it (its first
// line): by the paste keys, the context menu's Paste, the middle button's selection paste and drag
// and drop. Typing, undo and the change notice work as before: a paste is one change and one step
// of the undo history. Used inside the Qt widgetset only.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

#include "formlib/Widgetset.h"

class QDropEvent;
class QEvent;
class QLineEdit;

class QMenu;

// Watches the events of one QLineEdit, which owns it, and does the field's pastes and drops
// itself, with what events' PastedText makes of the text.
class SingleLinePaste final : public QObject {
 public:
  SingleLinePaste(QLineEdit& edit, widgetset::EditEvents& events);

  // The field's standard context menu, its Paste action pasting the first line; it deletes
  // itself once closed.
  QMenu* StandardContextMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text that the field inserts for offered.
  QString Pasted(const QString& offered) const;
  // Inserts what the form library makes of that clipboard's text in place of the selection, as one
  // step of the undo history.
  void PasteFrom(QClipboard::Mode mode);
  // Hands the field a drop of what the form library makes of the text; false when that is the
  // text itself.
  bool DropFirstLine(QDropEvent& event);

  QLineEdit& edit_;
  widgetset::EditEvents& events_;
};
