// The page side of the web widgetset: the DOM elements of forms, controls and the message box,
// named by handles. Strings go in as UTF-8; a string that comes back is the caller's to free. Each
// section below is one script of this folder, DomPage.js holding what they share.
#pragma once

extern "C" {

// Forms (DomForms.js).
// A hidden form: an element with its caption bar and a client area that scrolls. peer is the
// WebFormPeer that the page reports to.
int formlib_form_create(void* peer);
// Removes the form's element; nothing it left pending reports to its peer after that.
void formlib_form_destroy(int form);
void formlib_form_set_caption(int form, const char* caption);
void formlib_form_set_outer_bounds(int form, int left, int top, int width, int height);
void formlib_form_set_color(int form, const char* color);
void formlib_form_set_scroll_extent(int form, int width, int height);
// The client area's visible size without its scroll bars, and its scroll position, as x and y.
void formlib_form_client_size(int form, int* width, int* height);
void formlib_form_scroll_position(int form, int* x, int* y);
void formlib_form_set_scroll_position(int form, int x, int y);
// Shows the form; it reports formlib_form_activated in a later task of the page.
void formlib_form_show(int form);
int formlib_form_visible(int form);
void formlib_form_set_enabled(int form, int enabled);
int formlib_form_enabled(int form);

// Controls (DomControls.js).
// A <label>, an <input type=text> or a <button> on the form's client area; peer is its
// WebControl, which a field or button reports to.
int formlib_label_create(int form, void* peer);
int formlib_edit_create(int form, void* peer);
int formlib_button_create(int form, void* peer);
void formlib_control_destroy(int control);
void formlib_control_set_bounds(int control, int left, int top, int width, int height);
void formlib_control_send_to_back(int control);
void formlib_control_set_visible(int control, int visible);
void formlib_control_set_enabled(int control, int enabled);
void formlib_control_set_colors(int control, const char* background, const char* text);
void formlib_control_set_font(int control, const char* font);
void formlib_control_set_cursor(int control, const char* cursor);
char* formlib_edit_text(int edit);
void formlib_edit_set_text(int edit, const char* text);
// A label's or button's caption.
void formlib_control_set_caption(int control, const char* caption);
// Moves the focus to the control; false when it already had it or cannot take it.
int formlib_control_focus(int control);
void formlib_control_select_all(int control);
// Moves an edit field's caret by that many characters, extending the selection or leaving none.
void formlib_control_move_caret(int control, int characters, int extendSelection);
void formlib_control_set_default_look(int control, int isDefault);
void formlib_control_click(int control);
void formlib_control_set_accessible_name(int control, const char* name);
void formlib_control_set_label_for(int label, int control);

// Text (DomMetrics.js).
// A line of text in the CSS font: its ascent plus its descent, each rounded to whole pixels.
int formlib_text_cell_height(const char* font);
// The application (DomApplication.js).
void formlib_set_application_name(const char* name);
// The browser's languages changed: the page calls formlib_settings_changed(events).
void formlib_listen_for_settings(void* events);
// The message box (DomBox.js).
// Shows the modal box; the page calls formlib_box_dismissed(box) once OK closes it.
void formlib_message_box(int box, const char* text, const char* caption, int errorIcon);
void formlib_message_box_remove(int box);
// The end (DomApplication.js): the forms go away and the page says that the program has ended.
void formlib_quit();

// What the page reports (DomPage.js, in WebWidgetset.cpp); the form library guards each event.
// event: a PageEvent; key: a widgetset::Key for kKeyDown, 1 for a focus by the mouse;
// modifiers: PageModifier bits.
enum PageEvent { kFocus = 0, kKeyDown = 1, kInput = 2, kClick = 3 };
enum PageModifier { kShift = 1, kCtrl = 2, kAlt = 4 };
int formlib_control_event(void* peer, int event, int key, int modifiers);
// What an edit field inserts for the offered paste; the page frees it.
char* formlib_control_pasted(void* peer, const char* offered);
void formlib_form_activated(void* peer);
void formlib_box_dismissed(int box);
void formlib_settings_changed(void* events);
}
