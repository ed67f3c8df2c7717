// What is pasted or dropped into a one-line field keeps only the text before its first line
// break, as in the single-line edit fields of the original platform: by the paste keys, the
// context menu's Paste, the middle button's selection paste and drag and drop. Typing, undo and
// the change notice work as before: a paste is one change and one step of the undo history.
// Used inside the form library only.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QDropEvent;
class QEvent;
class QLineEdit;
class QPoint;

// The text before the first CR or LF; the whole text when it has none.
QString FirstLine(const QString& text);

// Watches the events of one QLineEdit, which owns it, and does the field's pastes and drops of
// text with line breaks itself.
class SingleLinePaste final : public QObject {
 public:
  explicit SingleLinePaste(QLineEdit& edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Inserts the first line of that clipboard's text in place of the selection, as one step of the
  // undo history.
  void PasteFrom(QClipboard::Mode mode);
  // Opens the field's own context menu, its Paste action pasting the first line.
  void OpenContextMenu(const QPoint& globalPosition);
  // Hands the field a drop of the first line instead; false when the text has no line break.
  bool DropFirstLine(QDropEvent& event);

  QLineEdit& edit_;
};
