// Pastes and drops into a one-line field, as the form library makes them.
#include "formlib/qt/SingleLinePaste.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Moving the caret closes the current step of the field's undo history, as the field's own paste
// does before and after it inserts: the caret goes away and back, the selection is kept.
void EndUndoStep(QLineEdit& edit) {
  if (edit.text().isEmpty()) {
    return;  // no caret move possible, and nothing typed before to merge with
  }
  const int caret = edit.cursorPosition();
  const int start = edit.selectionStart();
  const int length = edit.selectionLength();
  edit.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
  if (length == 0) {
    edit.setCursorPosition(caret);
  } else if (caret == start) {
    edit.setSelection(start + length, -length);
  } else {
    edit.setSelection(start, length);
  }
}

// Ctrl+Shift+Insert pastes the selection where the desktop keeps one (X11).
QClipboard::Mode PasteModeOf(const QKeyEvent& key) {
  const bool selectionKey =
      key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  return selectionKey && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                           : QClipboard::Clipboard;
}

}  // namespace

SingleLinePaste::SingleLinePaste(QLineEdit& edit, widgetset::EditEvents& events)
    : QObject(&edit), edit_(edit), events_(events) {
  edit.installEventFilter(this);
}

QString SingleLinePaste::Pasted(const QString& offered) const {
  return QString::fromStdString(events_.PastedText(offered.toStdString()));
}

bool SingleLinePaste::eventFilter(QObject* watched, QEvent* event) {
  // A field being destroyed is no line edit any more, and may still see its focus go.
  if (qobject_cast<QLineEdit*>(watched) == nullptr || edit_.isReadOnly()) {
    return false;
  }
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (!key.matches(QKeySequence::Paste)) {
        return false;
      }
      PasteFrom(PasteModeOf(key));
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<const QMouseEvent&>(*event).button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection()) {
        return false;
      }
      edit_.deselect();
      PasteFrom(QClipboard::Selection);
      return true;
    case QEvent::Drop:
      return DropFirstLine(static_cast<QDropEvent&>(*event));
    default:
      return false;
  }
}

void SingleLinePaste::PasteFrom(QClipboard::Mode mode) {
  const QString line = Pasted(QGuiApplication::clipboard()->text(mode));
  // As the field's own paste: an empty paste still replaces a selection.
  if (line.isEmpty() && !edit_.hasSelectedText()) {
    return;
  }
  EndUndoStep(edit_);
  edit_.insert(line);
  EndUndoStep(edit_);
}

QMenu* SingleLinePaste::StandardContextMenu() {
  QMenu* menu = edit_.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The field's Paste, named as Qt names it, is wired to the first-line paste instead.
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
      action->disconnect(&edit_);
      connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
  }
  return menu;
}

bool SingleLinePaste::DropFirstLine(QDropEvent& event) {
  const QString text = event.mimeData()->text();
  const QString line = Pasted(text);
  if (line == text) {
    return false;  // the field drops it as it is
  }
  QMimeData firstLine;
  firstLine.setText(line);
  QDropEvent drop(event.position(), event.possibleActions(), &firstLine, event.buttons(),
                  event.modifiers());
  drop.setDropAction(event.dropAction());
  QCoreApplication::sendEvent(&edit_, &drop);
  event.setDropAction(drop.dropAction());
  event.setAccepted(drop.isAccepted());
  return true;
}
