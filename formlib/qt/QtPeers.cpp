// The Qt widgetset's native controls and windows.
#include "formlib/qt/QtPeers.h"

#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScrollBar>
#include <QSize>

#include "formlib/qt/ButtonWidget.h"
#include "formlib/qt/EditWidget.h"
#include "formlib/qt/KeyReport.h"
#include "formlib/qt/MemoWidget.h"
#include "formlib/qt/QtGraphics.h"
#include "formlib/qt/ScrollingClient.h"

namespace {

// The fill uses the palette's Window role and the caption WindowText, the pair that RolesOf names
// for labels; the two must stay in step for SetColors to work.
QLabel* NewLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // It fills its whole rectangle with its colour, then draws its caption at the top left, as
  // typed: no markup, no accelerator.
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  return label;
}

}  // namespace

QtControl::QtControl(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
                     Qt::CursorShape defaultCursor)
    : widget_(widget), background_(background), text_(text), defaultCursor_(defaultCursor) {}

QtControl::~QtControl() { delete widget_; }

void QtControl::SetBounds(const TRect& bounds) {
  widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void QtControl::SetVisible(bool visible) { widget_->setVisible(visible); }

void QtControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void QtControl::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  QPalette palette = widget_->palette();
  palette.setColor(background_, ToQColor(background));
  palette.setColor(text_, ToQColor(text));
  widget_->setPalette(palette);
}

void QtControl::SetFont(const widgetset::Typeface& font) { widget_->setFont(ToQFont(font)); }

void QtControl::SetCursor(TCursor cursor, const CursorPicture& picture) {
  if (cursor != TCursor::crDefault) {
    widget_->setCursor(ToQCursor(cursor, picture));
  } else if (defaultCursor_ != Qt::ArrowCursor) {
    widget_->setCursor(defaultCursor_);
  } else {
    widget_->unsetCursor();
  }
}

void QtControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

void QtFocusable::SetFocus(widgetset::FocusReason reason) {
  Widget().setFocus(ToQtFocusReason(reason));
}

QtLabelPeer::QtLabelPeer(QWidget* parent)
    : QtControl(NewLabel(parent), QPalette::Window, QPalette::WindowText, Qt::ArrowCursor),
      label_(static_cast<QLabel*>(&Widget())) {}

void QtLabelPeer::SetText(const std::string& text) {
  label_->setText(QString::fromStdString(text));
}

void QtLabelPeer::SendToBack() { label_->lower(); }

void QtLabelPeer::SetLabelFor(widgetset::FocusablePeer& control) {
  label_->setBuddy(&dynamic_cast<QtControl&>(control).Widget());
}

void QtLabelPeer::SetWordWrap(bool wrap) { label_->setWordWrap(wrap); }

// The text cursor that edit fields show.
QtEditPeer::QtEditPeer(QWidget* parent, widgetset::EditEvents& events)
    : QtFocusable(new EditWidget(parent, events), QPalette::Base, QPalette::Text, Qt::IBeamCursor),
      edit_(static_cast<EditWidget*>(&Widget())) {}

std::string QtEditPeer::Text() const { return edit_->text().toStdString(); }

void QtEditPeer::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

void QtEditPeer::SelectAll() { edit_->selectAll(); }

void QtEditPeer::MoveCaret(int characters, bool extendSelection) {
  if (characters < 0) {
    edit_->cursorBackward(extendSelection, -characters);
  } else {
    edit_->cursorForward(extendSelection, characters);
  }
}

void QtEditPeer::SetMenuItems(const std::vector<std::string>& captions) {
  QStringList items;
  for (const std::string& caption : captions) items.append(QString::fromStdString(caption));
  edit_->SetMenuItems(items);
}

// The text cursor that its view shows by itself.
QtMemoPeer::QtMemoPeer(QWidget* parent, widgetset::FocusableEvents& events)
    : QtFocusable(new MemoWidget(parent, events), QPalette::Base, QPalette::Text, Qt::ArrowCursor),
      memo_(static_cast<MemoWidget*>(&Widget())) {}

std::string QtMemoPeer::Text() const { return memo_->toPlainText().toStdString(); }

void QtMemoPeer::SetText(const std::string& text) {
  memo_->setPlainText(QString::fromStdString(text));
}

QtProgressBarPeer::QtProgressBarPeer(QWidget* parent)
    : QtControl(new QProgressBar(parent), QPalette::Window, QPalette::WindowText, Qt::ArrowCursor),
      bar_(static_cast<QProgressBar*>(&Widget())) {
  bar_->setRange(0, 100);
  bar_->setFocusPolicy(Qt::NoFocus);
}

void QtProgressBarPeer::SetPercent(int percent) { bar_->setValue(percent); }

QtButtonPeer::QtButtonPeer(QWidget* parent, widgetset::ButtonEvents& events)
    : QtFocusable(new ButtonWidget(parent, events), QPalette::Button, QPalette::ButtonText,
                  Qt::ArrowCursor),
      button_(static_cast<ButtonWidget*>(&Widget())) {}

void QtButtonPeer::SetText(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}

void QtButtonPeer::SetDefaultLook(bool isDefault) { button_->setDefault(isDefault); }

void QtButtonPeer::Click() { button_->click(); }

QtFormPeer::QtFormPeer(widgetset::FormEvents& events)
    : events_(events), window_(std::make_unique<FormWindow>(events)) {}

QWidget& QtFormPeer::Surface() const { return *window_->Client().Surface(); }

std::string QtFormPeer::Caption() const { return window_->windowTitle().toStdString(); }

void QtFormPeer::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void QtFormPeer::SetOuterBounds(const TRect& bounds) {
  window_->SetOuterBounds(QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height));
}

void QtFormPeer::SetColor(widgetset::Rgb color) {
  // Window and surface each get the colour in a palette of their own, with their other roles left
  // as they were.
  for (QWidget* widget : {static_cast<QWidget*>(window_.get()), &Surface()}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
  }
}

void QtFormPeer::SetScrollExtent(int width, int height) {
  window_->Client().SetExtent(QSize(width, height));
}

// The viewport is what the scroll bars leave free, so this size can shrink when a bar appears.
TSize QtFormPeer::ClientSize() const {
  const QSize shown = window_->Client().viewport()->size();
  return {shown.width(), shown.height()};
}

TPoint QtFormPeer::ScrollPosition() const {
  const ScrollingClient& client = window_->Client();
  return {client.horizontalScrollBar()->value(), client.verticalScrollBar()->value()};
}

// A scroll bar clamps its value to its range: a position past the end stops at the end, and
// ScrollPosition then returns less than was asked. Set the extent before the position, or the
// clamping uses the old range.
void QtFormPeer::SetScrollPosition(const TPoint& position) {
  ScrollingClient& client = window_->Client();
  client.horizontalScrollBar()->setValue(position.X);
  client.verticalScrollBar()->setValue(position.Y);
}

// WindowActivated is called directly, after the window is shown, and can come again when Qt's own
// activation arrives; the form's handler has to bear the repeat.
void QtFormPeer::Show() {
  window_->show();
  window_->activateWindow();
  // Qt activates the window later, on some platforms never (offscreen): the form has its focus
  // from now.
  events_.WindowActivated();
}

void QtFormPeer::Hide() { window_->hide(); }

bool QtFormPeer::Visible() const { return window_->isVisible(); }

void QtFormPeer::ActivateWindow() {
  window_->activateWindow();
  events_.WindowActivated();
}

bool QtFormPeer::Enabled() const { return window_->isEnabled(); }

// Qt carries the state down to the controls, and one disabled through its own peer stays disabled
// when the window is enabled again.
void QtFormPeer::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

std::unique_ptr<widgetset::LabelPeer> QtFormPeer::CreateLabel() {
  return std::make_unique<QtLabelPeer>(&Surface());
}

std::unique_ptr<widgetset::EditPeer> QtFormPeer::CreateEdit(widgetset::EditEvents& events) {
  return std::make_unique<QtEditPeer>(&Surface(), events);
}

std::unique_ptr<widgetset::ButtonPeer> QtFormPeer::CreateButton(widgetset::ButtonEvents& events) {
  return std::make_unique<QtButtonPeer>(&Surface(), events);
}

std::unique_ptr<widgetset::MemoPeer> QtFormPeer::CreateMemo(widgetset::FocusableEvents& events) {
  return std::make_unique<QtMemoPeer>(&Surface(), events);
}

std::unique_ptr<widgetset::ProgressBarPeer> QtFormPeer::CreateProgressBar() {
  return std::make_unique<QtProgressBarPeer>(&Surface());
}
