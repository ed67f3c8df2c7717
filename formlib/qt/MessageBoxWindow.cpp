// The message box's window.
#include "formlib/qt/MessageBoxWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The classic limit of a message box's width: five eighths of the screen's available width.
constexpr int kWidthEighths = 5;

// The height that the window manager's title bar and frame add to a window, as it framed the
// owner; nothing without a window manager or an owner.
int FrameHeightBeside(const QWidget* owner) {
  return owner != nullptr ? owner->frameGeometry().height() - owner->geometry().height() : 0;
}

QTextEdit* LongTextView(const QString& text, const QLabel& label, QWidget& box) {
  auto* view = new QTextEdit(&box);
  view->setObjectName(QStringLiteral("long_text"));
  view->setReadOnly(true);
  view->setFrameShape(QFrame::NoFrame);
  view->setFont(label.font());
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->document()->setDocumentMargin(0);
  view->setPlainText(text);
  // The box's face shows behind the text, as behind the label; the keyboard reaches the text by
  // Tab, to scroll it, while Enter and Esc still go to OK.
  view->viewport()->setAutoFillBackground(false);
  view->setFocusPolicy(Qt::TabFocus);
  return view;
}

int TextHeightAtWidth(const QTextEdit& view, int width) {
  QTextDocument probe;
  probe.setDefaultFont(view.font());
  probe.setDefaultTextOption(view.document()->defaultTextOption());
  probe.setDocumentMargin(0);
  probe.setPlainText(view.toPlainText());
  probe.setTextWidth(width);
  return static_cast<int>(std::ceil(probe.size().height()));
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(Icon icon, const QString& caption, const QString& text,
                                   QWidget* owner)
    : QMessageBox(icon, caption, text, QMessageBox::Ok, owner) {
  setTextFormat(Qt::PlainText);
  setWindowModality(Qt::ApplicationModal);
  // A window takes the disabled state of its owner; the box answers while its owner is disabled.
  setEnabled(true);
  FitTextToScreen();
}

void MessageBoxWindow::FitTextToScreen() {
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (label == nullptr || grid == nullptr || label->wordWrap()) {
    return;  // not laid out as Qt's plain-text box: Qt's own sizing stands
  }
  const QRect available = screen()->availableGeometry();
  const QSize limit(available.width() * kWidthEighths / 8,
                    available.height() - FrameHeightBeside(parentWidget()));
  // With wrapping off, the label's minimum is its text on unbroken lines.
  grid->activate();
  const QSize textSize = label->minimumSizeHint();
  const QSize beside = grid->totalMinimumSize() - textSize;
  if (textSize.width() <= limit.width() - beside.width() &&
      textSize.height() <= limit.height() - beside.height()) {
    return;
  }
  QTextEdit* view = LongTextView(label->text(), *label, *this);
  const int width = limit.width() - beside.width();
  const int lineHeight = view->fontMetrics().lineSpacing();
  view->setFixedSize(width, std::clamp(TextHeightAtWidth(*view, width), lineHeight,
                                       std::max(lineHeight, limit.height() - beside.height())));
  int row = 0;
  int column = 0;
  int rowSpan = 0;
  int columnSpan = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
  label->hide();
  grid->addWidget(view, row, column, rowSpan, columnSpan);
  grid->activate();
  longTextSize_ = grid->totalMinimumSize();
}

bool MessageBoxWindow::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  // Qt sizes its box again as it shows and as its layout changes, within limits of its own that
  // can be narrower than ours.
  const bool sized = event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest;
  if (sized && longTextSize_.isValid() && size() != longTextSize_) {
    setFixedSize(longTextSize_);
  }
  return handled;
}

void MessageBoxWindow::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  // The box goes only by OK: minimised by the window manager, it comes back at once.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); },
        Qt::QueuedConnection);
  }
}
