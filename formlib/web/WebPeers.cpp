// The web widgetset's controls and forms: what the form library sets on them, passed to the page.
#include "formlib/web/WebPeers.h"

#include <cstdlib>

#include "formlib/web/Dom.h"
#include "formlib/web/WebGraphics.h"

using widgetset::FocusReason;

// Passes what the form library sets on controls and forms to the page's DOM functions, and what
// the page reports back to the library's event interfaces. Each peer holds the handle of one page
// element for its lifetime and removes that element when it is destroyed. The form peer makes the
// control peers, handing them its own handle as the place to put their elements. State such as
// text, size, scroll position and visibility is asked of the page on each call.
WebControl::~WebControl() { formlib_control_destroy(element_); }

void WebControl::SetBounds(const TRect& bounds) {
  formlib_control_set_bounds(element_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void WebControl::SetVisible(bool visible) { formlib_control_set_visible(element_, visible); }

void WebControl::SetEnabled(bool enabled) { formlib_control_set_enabled(element_, enabled); }

void WebControl::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  // Three channels of 0xef arrive as "#efefef". The temporary strings live until the call returns,
  // so the pointers are good only within it.
  formlib_control_set_colors(element_, CssColor(background).c_str(), CssColor(text).c_str());
}

void WebControl::SetFont(const widgetset::Typeface& font) {
  // A bold Arial of 13 pixels, for example, arrives as: bold 13px "Arial", sans-serif.
  formlib_control_set_font(element_, CssFont(font).c_str());
}

void WebControl::SetCursor(TCursor cursor, const CursorPicture& picture) {
  formlib_control_set_cursor(element_, CssCursor(cursor, picture).c_str());
}

void WebControl::SetAccessibleName(const std::string& name) {
  formlib_control_set_accessible_name(element_, name.c_str());
}

void WebFocusable::SetFocus(FocusReason /*reason*/) {
  // The element's focus event comes while the page moves the focus, inside this call.
  formlib_control_focus(Element());
}

// The page can tell only a press from everything else, so every focus without the mouse is
// reported as Activation.
void WebFocusable::FocusEntered(bool byMouse) {
  events_.FocusEntered(byMouse ? FocusReason::Mouse : FocusReason::Activation);
}

bool WebFocusable::KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) {
  return events_.KeyPressed(key, modifiers);
}

// The create function given to the base decides which element the page makes: a label here, an
// input or a button in the peers below.
WebLabelPeer::WebLabelPeer(int form) : WebControl(formlib_label_create, form) {}

void WebLabelPeer::SetText(const std::string& text) {
  formlib_control_set_caption(Element(), text.c_str());
}

void WebLabelPeer::SendToBack() { formlib_control_send_to_back(Element()); }

void WebLabelPeer::SetLabelFor(widgetset::FocusablePeer& control) {
  // The library knows the control by its focus interface only; the cast crosses over to the
  // WebControl part of the same object, which has the handle. A peer of another widgetset would
  // throw std::bad_cast.
  formlib_control_set_label_for(Element(), dynamic_cast<WebControl&>(control).Element());
}

WebEditPeer::WebEditPeer(int form, widgetset::EditEvents& events)
    : WebFocusable(formlib_edit_create, form, events), events_(events) {}

std::string WebEditPeer::Text() const {
  char* text = formlib_edit_text(Element());
  // The buffer belongs to this side once returned, so its text is copied before the free.
  std::string result(text);
  std::free(text);
  return result;
}

void WebEditPeer::SetText(const std::string& text) {
  formlib_edit_set_text(Element(), text.c_str());
}

void WebEditPeer::SelectAll() { formlib_control_select_all(Element()); }

void WebEditPeer::MoveCaret(int characters, bool extendSelection) {
  formlib_control_move_caret(Element(), characters, extendSelection);
}

// Of the page's event numbers only kInput concerns a field here; others are dropped without
// notice.
void WebEditPeer::Reported(int event) {
  if (event == kInput) {
    events_.TextChanged();
  }
}

WebButtonPeer::WebButtonPeer(int form, widgetset::ButtonEvents& events)
    : WebFocusable(formlib_button_create, form, events), events_(events) {}

void WebButtonPeer::SetText(const std::string& caption) {
  formlib_control_set_caption(Element(), caption.c_str());
}

void WebButtonPeer::SetDefaultLook(bool isDefault) {
  formlib_control_set_default_look(Element(), isDefault);
}

void WebButtonPeer::Click() { formlib_control_click(Element()); }

void WebButtonPeer::Reported(int event) {
  if (event == kClick) {
    events_.Clicked();
  }
}

// The page gets this pointer as the peer that its later reports name, so the object must stay at
// its address while the element exists.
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

// Nothing is asked of the page: the library hears of the activation at once, inside this call.
void WebFormPeer::ActivateWindow() { events_.WindowActivated(); }

bool WebFormPeer::Enabled() const { return formlib_form_enabled(element_) != 0; }

void WebFormPeer::SetEnabled(bool enabled) { formlib_form_set_enabled(element_, enabled); }

// The caller owns the returned peer, and the element goes with it.
std::unique_ptr<widgetset::LabelPeer> WebFormPeer::CreateLabel() {
  return std::make_unique<WebLabelPeer>(element_);
}

std::unique_ptr<widgetset::EditPeer> WebFormPeer::CreateEdit(widgetset::EditEvents& events) {
  return std::make_unique<WebEditPeer>(element_, events);
}

std::unique_ptr<widgetset::ButtonPeer> WebFormPeer::CreateButton(widgetset::ButtonEvents& events) {
  return std::make_unique<WebButtonPeer>(element_, events);
}
