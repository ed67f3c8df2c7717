// The window of the program-modal message box: Qt's message box, owned by the program's main
// window, that never stays minimised on its own; a text too wide for one line of the box wraps,
// at blanks and inside a word longer than a line, and scrolls where it is taller than the screen.
// Used inside the form library only.
#pragma once

#include <QMessageBox>
#include <QSize>

class QEvent;
class QString;
class QWidget;

class MessageBoxWindow final : public QMessageBox {
 public:
  // owner: the window that the box belongs to and stays above; null for none.
  MessageBoxWindow(Icon icon, const QString& caption, const QString& text, QWidget* owner);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A text whose one line is wider than the box may be, or whose lines are taller than the
  // screen, goes into a wrapping, scrolling view in place of the box's label.
  void FitTextToScreen();

  // The box's size around that view; invalid while the label shows the text.
  QSize longTextSize_;
};
