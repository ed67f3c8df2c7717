// The web widgetset's controls and forms: what the form library sets on them, passed to the page.
#include "formlib/web/WebPeers.h"

#include <cstdlib>

#include "formlib/web/Dom.h"
#include "formlib/web/WebGraphics.h"

using widgetset::ControlKind;
using widgetset::FocusReason;

// Carries the form library's calls to the page and the page's focus reports back. Each peer
// creates its DOM element in its constructor, giving the page its own address to report to, names
// the element by the returned handle from then on and removes it in its destructor. Forms make the
// controls inside their own element. SetFocus leaves its reason in focusReason_ for FocusEntered,
// which runs during that same call.
WebControlPeer::WebControlPeer(ControlKind kind, int form, widgetset::ControlEvents& events)
    : kind_(kind),
      events_(events),
      element_(formlib_control_create(form, static_cast<int>(kind), this)) {}

WebControlPeer::~WebControlPeer() { formlib_control_destroy(element_); }

void WebControlPeer::SetBounds(const TRect& bounds) {
  formlib_control_set_bounds(element_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void WebControlPeer::SendToBack() { formlib_control_send_to_back(element_); }

void WebControlPeer::SetVisible(bool visible) { formlib_control_set_visible(element_, visible); }

void WebControlPeer::SetEnabled(bool enabled) { formlib_control_set_enabled(element_, enabled); }

void WebControlPeer::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  // Both strings are temporaries that live only until the call returns. A colour of 0xef, 0xef,
  // 0xef goes over as "#efefef".
  formlib_control_set_colors(element_, CssColor(background).c_str(), CssColor(text).c_str());
}

void WebControlPeer::SetFont(const widgetset::Typeface& font) {
  // A bold face of 13 pixels becomes bold 13px, then the quoted font name, with sans-serif to fall
  // back on.
  formlib_control_set_font(element_, CssFont(font).c_str());
}

void WebControlPeer::SetCursor(TCursor cursor) {
  formlib_control_set_cursor(element_, CssCursor(cursor).c_str());
}

std::string WebControlPeer::Text() const {
  char* text = formlib_control_text(element_);
  // Copied before the release, since the page's string is the caller's to free.
  std::string result(text);
  std::free(text);
  return result;
}

void WebControlPeer::SetText(const std::string& text) {
  formlib_control_set_text(element_, text.c_str());
}

void WebControlPeer::SetFocus(FocusReason reason) {
  // The element's focus event comes while the page moves the focus, inside this call.
  focusReason_ = reason;
  formlib_control_focus(element_);
  // No focus event comes when the control already has the focus or cannot take it; a reason left
  // standing would then be given to a later focus by the mouse.
  focusReason_.reset();
}

void WebControlPeer::FocusEntered(bool byMouse) {
  // A focus that the program did not ask for came by the mouse, or by the page's window becoming
  // active again, the browser giving back the element it had.
  const FocusReason reason =
      focusReason_.value_or(byMouse ? FocusReason::Mouse : FocusReason::Activation);
  // Used up before the form library hears of the focus, so that another focus change set off by
  // its handler does not get the same reason.
  focusReason_.reset();
  events_.FocusEntered(reason);
}

void WebControlPeer::SelectAll() {
  if (kind_ == ControlKind::Edit) {
    formlib_control_select_all(element_);
  }
}

void WebControlPeer::MoveCaret(int characters, bool extendSelection) {
  if (kind_ == ControlKind::Edit) {
    formlib_control_move_caret(element_, characters, extendSelection);
  }
}

void WebControlPeer::SetDefaultLook(bool isDefault) {
  if (kind_ == ControlKind::Button) {
    formlib_control_set_default_look(element_, isDefault);
  }
}

void WebControlPeer::Click() {
  if (kind_ == ControlKind::Button) {
    formlib_control_click(element_);
  }
}

void WebControlPeer::SetAccessibleName(const std::string& name) {
  formlib_control_set_accessible_name(element_, name.c_str());
}

void WebControlPeer::SetLabelFor(widgetset::ControlPeer& control) {
  // Does nothing unless this peer is a label. The cast below is unchecked, so control must be a
  // peer of this widgetset.
  if (kind_ == ControlKind::Label) {
    formlib_control_set_label_for(element_, static_cast<WebControlPeer&>(control).element_);
  }
}

WebFormPeer::WebFormPeer(widgetset::FormEvents& events)
    : events_(events), element_(formlib_form_create(this)) {}

WebFormPeer::~WebFormPeer() { formlib_form_destroy(element_); }

void WebFormPeer::SetCaption(const std::string& caption) {
  caption_ = caption;
  formlib_form_set_caption(element_, caption.c_str());
}

void WebFormPeer::SetOuterBounds(const TRect& bounds) {
  formlib_form_set_outer_bounds(element_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void WebFormPeer::SetColor(widgetset::Rgb color) {
  formlib_form_set_color(element_, CssColor(color).c_str());
}

void WebFormPeer::SetScrollExtent(int width, int height) {
  formlib_form_set_scroll_extent(element_, width, height);
}

TSize WebFormPeer::ClientSize() const {
  TSize size;
  formlib_form_client_size(element_, &size.Width, &size.Height);
  return size;
}

TPoint WebFormPeer::ScrollPosition() const {
  TPoint position;
  formlib_form_scroll_position(element_, &position.X, &position.Y);
  return position;
}

void WebFormPeer::SetScrollPosition(const TPoint& position) {
  formlib_form_set_scroll_position(element_, position.X, position.Y);
}

void WebFormPeer::Show() { formlib_form_show(element_); }

bool WebFormPeer::Visible() const { return formlib_form_visible(element_) != 0; }

// Asks nothing of the page: the form's events hear of the activation before this returns, whereas
// after Show the page reports it in a later task.
void WebFormPeer::ActivateWindow() { events_.WindowActivated(); }

bool WebFormPeer::Enabled() const { return formlib_form_enabled(element_) != 0; }

void WebFormPeer::SetEnabled(bool enabled) { formlib_form_set_enabled(element_, enabled); }

std::unique_ptr<widgetset::ControlPeer> WebFormPeer::CreateControl(
    ControlKind kind, widgetset::ControlEvents& events) {
  return std::make_unique<WebControlPeer>(kind, element_, events);
}
