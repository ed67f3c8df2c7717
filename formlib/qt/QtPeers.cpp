// The Qt widgetset's native controls and windows.
#include "formlib/qt/QtPeers.h"

#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSize>

#include "formlib/qt/ButtonWidget.h"
#include "formlib/qt/EditWidget.h"
#include "formlib/qt/KeyReport.h"
#include "formlib/qt/QtGraphics.h"
#include "formlib/qt/ScrollingClient.h"

namespace {

using widgetset::ControlKind;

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

// Only edits and buttons are handed the events; a label reports nothing. The class made here for
// each kind is what the casts in QtControlPeer rely on, so a change of class must be carried
// through to them.
QWidget* NewWidget(ControlKind kind, QWidget* parent, widgetset::ControlEvents& events) {
  switch (kind) {
    case ControlKind::Label:
      return NewLabel(parent);
    case ControlKind::Edit:
      return new EditWidget(parent, events);
    case ControlKind::Button:
      break;
  }
  return new ButtonWidget(parent, events);
}

struct PaletteRoles {
  QPalette::ColorRole background;
  QPalette::ColorRole text;
};

// Each kind of widget paints from its own pair of palette roles; a colour set on another pair
// would be stored but not seen.
PaletteRoles RolesOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return {QPalette::Window, QPalette::WindowText};
    case ControlKind::Edit:
      return {QPalette::Base, QPalette::Text};
    case ControlKind::Button:
      break;
  }
  return {QPalette::Button, QPalette::ButtonText};
}

}  // namespace

QtControlPeer::QtControlPeer(ControlKind kind, QWidget* parent, widgetset::ControlEvents& events)
    : kind_(kind), widget_(NewWidget(kind, parent, events)) {}

// The peer owns the widget although the widget also has a Qt parent. Deleting it here takes it off
// the parent's list of children, so it is not deleted twice, provided that the peer goes before
// the form's window does.
QtControlPeer::~QtControlPeer() { delete widget_; }

void QtControlPeer::SetBounds(const TRect& bounds) {
  widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void QtControlPeer::SendToBack() { widget_->lower(); }

void QtControlPeer::SetVisible(bool visible) { widget_->setVisible(visible); }

void QtControlPeer::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

// Starts from the widget's present palette, so roles other than the kind's two keep their colours.
void QtControlPeer::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  QPalette palette = widget_->palette();
  palette.setColor(RolesOf(kind_).background, ToQColor(background));
  palette.setColor(RolesOf(kind_).text, ToQColor(text));
  widget_->setPalette(palette);
}

void QtControlPeer::SetFont(const widgetset::Typeface& font) { widget_->setFont(ToQFont(font)); }

void QtControlPeer::SetCursor(TCursor cursor) {
  if (cursor != TCursor::crDefault) {
    widget_->setCursor(ToQCursor(cursor));
  } else if (kind_ == ControlKind::Edit) {
    widget_->setCursor(Qt::IBeamCursor);  // the text cursor that edit fields show
  } else {
    // Without a cursor of its own the widget shows its parent's, which is why an edit field needs
    // its text cursor set by name above.
    widget_->unsetCursor();
  }
}

// The casts are unchecked: kind_ is fixed at construction and alone tells which class widget_ has.
std::string QtControlPeer::Text() const {
  switch (kind_) {
    case ControlKind::Label:
      return static_cast<QLabel*>(widget_)->text().toStdString();
    case ControlKind::Edit:
      return static_cast<QLineEdit*>(widget_)->text().toStdString();
    case ControlKind::Button:
      break;
  }
  return static_cast<QPushButton*>(widget_)->text().toStdString();
}

void QtControlPeer::SetText(const std::string& text) {
  const QString converted = QString::fromStdString(text);
  switch (kind_) {
    case ControlKind::Label:
      static_cast<QLabel*>(widget_)->setText(converted);
      return;
    case ControlKind::Edit:
      static_cast<EditWidget*>(widget_)->SetTextUnreported(converted);
      return;
    case ControlKind::Button:
      static_cast<QPushButton*>(widget_)->setText(converted);
      return;
  }
}

void QtControlPeer::SetFocus(widgetset::FocusReason reason) {
  widget_->setFocus(ToQtFocusReason(reason));
}

void QtControlPeer::SelectAll() {
  if (kind_ == ControlKind::Edit) {
    static_cast<QLineEdit*>(widget_)->selectAll();
  }
}

// The sign gives the direction and Qt gets a positive count: -3 with extendSelection calls
// cursorBackward(true, 3), which moves three characters back and selects them.
void QtControlPeer::MoveCaret(int characters, bool extendSelection) {
  if (kind_ != ControlKind::Edit) {
    return;
  }
  auto* edit = static_cast<QLineEdit*>(widget_);
  if (characters < 0) {
    edit->cursorBackward(extendSelection, -characters);
  } else {
    edit->cursorForward(extendSelection, characters);
  }
}

void QtControlPeer::SetDefaultLook(bool isDefault) {
  if (kind_ == ControlKind::Button) {
    static_cast<QPushButton*>(widget_)->setDefault(isDefault);
  }
}

// Qt's click() runs the same path as a user's press, and does nothing while the button is
// disabled.
void QtControlPeer::Click() {
  if (kind_ == ControlKind::Button) {
    static_cast<QPushButton*>(widget_)->click();
  }
}

void QtControlPeer::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

// The other peer is cast unchecked, so it must be a QtControlPeer too, as those from CreateControl
// are.
void QtControlPeer::SetLabelFor(widgetset::ControlPeer& control) {
  if (kind_ == ControlKind::Label) {
    static_cast<QLabel*>(widget_)->setBuddy(&static_cast<QtControlPeer&>(control).Widget());
  }
}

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

bool QtFormPeer::Visible() const { return window_->isVisible(); }

void QtFormPeer::ActivateWindow() {
  window_->activateWindow();
  events_.WindowActivated();
}

bool QtFormPeer::Enabled() const { return window_->isEnabled(); }

// Qt carries the state down to the controls, and one disabled through its own peer stays disabled
// when the window is enabled again.
void QtFormPeer::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

// The control becomes a child of the scrolled surface, so its bounds count from the surface's
// corner, not the window's. Qt does not show a child added to a window already on screen until it
// is made visible.
std::unique_ptr<widgetset::ControlPeer> QtFormPeer::CreateControl(
    ControlKind kind, widgetset::ControlEvents& events) {
  return std::make_unique<QtControlPeer>(kind, &Surface(), events);
}
