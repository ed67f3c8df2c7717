// The web widgetset's page side: controls (Dom.h's second section). A label is a <label>, an edit
// field an <input type=text>, a button a <button>, each reporting the user's input.
mergeInto(LibraryManager.library, {
  $FLControls__deps: ['$FL'],
  $FLControls: {
    // Moves an edit field's caret by step characters, extending the selection from its anchor
    // or leaving none.
    moveCaret: function(field, step, extend) {
      var backward = field.selectionDirection === 'backward';
      var anchor = backward ? field.selectionEnd : field.selectionStart;
      var caret = backward ? field.selectionStart : field.selectionEnd;
      caret = Math.max(0, Math.min(field.value.length, caret + step));
      if (!extend) anchor = caret;
      field.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
                              caret < anchor ? 'backward' : 'forward');
    },
    // The fields hold whole numbers: a phone offers its number keys, and any text can still be
    // typed or pasted (a sign, "$" of a hexadecimal number). Nothing corrects, completes or
    // capitalises it.
    makeEdit: function(control) {
      control.type = 'text';
      control.inputMode = 'numeric';
      control.autocomplete = 'off';
      control.spellcheck = false;
      control.autocapitalize = 'off';
      control.setAttribute('autocorrect', 'off');
      control.setAttribute('writingsuggestions', 'false');
      control.addEventListener('input', function() {
        FL.report(control, FL.PageEvent.kInput, 0, 0);
      });
      // What is pasted is what the form library makes of it (the browser would join the lines).
      control.addEventListener('paste', function(event) {
        var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
        var inserted = FL.pasted(control, text);
        if (inserted === text) return;
        event.preventDefault();
        document.execCommand('insertText', false, inserted);
      });
    },
    makeButton: function(control) {
      control.type = 'button';
      control.addEventListener('click', function() {
        FL.report(control, FL.PageEvent.kClick, 0, 0);
      });
    },
    // A field's or button's focus, by the mouse or not, and its keys, before the browser's own
    // action: a key that the form library takes goes no further.
    reportFocusAndKeys: function(control) {
      control.addEventListener('mousedown', function() {
        control.flPressed = true;
        setTimeout(function() { control.flPressed = false; });
      });
      control.addEventListener('focus', function() {
        var byMouse = control.flPressed ? 1 : 0;
        control.flPressed = false;
        FL.report(control, FL.PageEvent.kFocus, byMouse, 0);
      });
      control.addEventListener('keydown', function(event) {
        var key = FL.keyName(event);
        if (key === null) return;
        if (FL.report(control, FL.PageEvent.kKeyDown, FL.Key[key], FL.modifiers(event))) {
          event.preventDefault();
          event.stopPropagation();
        }
      });
    },
    // A field or a button: the element, made by make, reporting its focus and keys.
    addFocusable: function(form, tag, className, peer, make) {
      var handle = FLControls.add(form, tag, className, peer);
      make(FL.nodes[handle]);
      FLControls.reportFocusAndKeys(FL.nodes[handle]);
      return handle;
    },
    // A new element of that tag and class on the form's client area, above those before it;
    // returns its handle.
    add: function(form, tag, className, peer) {
      var control = document.createElement(tag);
      var handle = FL.add(control);
      control.id = 'fl' + handle;
      control.className = className;
      control.flPeer = peer;
      FL.nodes[form].flClient.appendChild(control);
      return handle;
    },
  },

  formlib_label_create__deps: ['$FL', '$FLControls'],
  formlib_label_create: function(form, peer) {
    var handle = FLControls.add(form, 'label', 'fl-label', peer);
    // A label names its field; a click on it leaves the focus where it is, as on the desktop.
    FL.nodes[handle].addEventListener('click', function(event) { event.preventDefault(); });
    return handle;
  },
  formlib_edit_create__deps: ['$FL', '$FLControls'],
  formlib_edit_create: function(form, peer) {
    return FLControls.addFocusable(form, 'input', 'fl-edit', peer, FLControls.makeEdit);
  },
  formlib_button_create__deps: ['$FL', '$FLControls'],
  formlib_button_create: function(form, peer) {
    return FLControls.addFocusable(form, 'button', 'fl-button', peer, FLControls.makeButton);
  },
  formlib_control_destroy__deps: ['$FL'],
  formlib_control_destroy: function(control) {
    FL.nodes[control].remove();
    FL.nodes[control] = null;
  },
  formlib_control_set_bounds__deps: ['$FL'],
  formlib_control_set_bounds: function(control, left, top, width, height) {
    var style = FL.nodes[control].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },
  formlib_control_send_to_back__deps: ['$FL'],
  formlib_control_send_to_back: function(control) {
    FL.nodes[control].style.zIndex = '0';
  },
  formlib_control_set_visible__deps: ['$FL'],
  formlib_control_set_visible: function(control, visible) {
    FL.nodes[control].style.display = visible ? '' : 'none';
  },
  formlib_control_set_enabled__deps: ['$FL'],
  formlib_control_set_enabled: function(control, enabled) {
    var node = FL.nodes[control];
    if ('disabled' in node) node.disabled = !enabled;
  },
  formlib_control_set_colors__deps: ['$FL'],
  formlib_control_set_colors: function(control, background, text) {
    var style = FL.nodes[control].style;
    style.backgroundColor = UTF8ToString(background);
    style.color = UTF8ToString(text);
  },
  formlib_control_set_font__deps: ['$FL'],
  formlib_control_set_font: function(control, font) {
    FL.nodes[control].style.font = UTF8ToString(font);
  },
  formlib_control_set_cursor__deps: ['$FL'],
  formlib_control_set_cursor: function(control, cursor) {
    // The browser prepares a cursor's picture as soon as a style names it, which would cost the
    // start a picture that may never show: a picture is named only while the pointer is over the
    // control.
    var node = FL.nodes[control];
    var value = UTF8ToString(cursor);
    var picture = value.indexOf('url(') === 0;
    node.style.cursor = picture ? '' : value;
    node.style.setProperty('--fl-picture-cursor', picture ? value : '');
    node.classList.toggle('fl-picture-cursor', picture);
  },
  formlib_edit_text__deps: ['$FL'],
  formlib_edit_text: function(edit) {
    return FL.text(FL.nodes[edit].value);
  },
  formlib_edit_set_text__deps: ['$FL'],
  formlib_edit_set_text: function(edit, text) {
    FL.nodes[edit].value = UTF8ToString(text);
  },
  formlib_control_set_caption__deps: ['$FL'],
  formlib_control_set_caption: function(control, caption) {
    FL.nodes[control].textContent = UTF8ToString(caption);
  },
  formlib_control_focus__deps: ['$FL'],
  formlib_control_focus: function(control) {
    var node = FL.nodes[control];
    if (document.activeElement === node) return 0;
    // The form library scrolls the control into view as it takes the focus; the browser's own
    // scroll, which centres it, would undo that.
    node.focus({preventScroll: true});
    return document.activeElement === node ? 1 : 0;
  },
  formlib_control_select_all__deps: ['$FL'],
  formlib_control_select_all: function(control) {
    FL.nodes[control].select();
  },
  formlib_control_move_caret__deps: ['$FL', '$FLControls'],
  formlib_control_move_caret: function(control, characters, extendSelection) {
    FLControls.moveCaret(FL.nodes[control], characters, extendSelection !== 0);
  },
  formlib_control_set_default_look__deps: ['$FL'],
  formlib_control_set_default_look: function(control, isDefault) {
    FL.nodes[control].classList.toggle('fl-default', isDefault !== 0);
  },
  formlib_control_click__deps: ['$FL'],
  formlib_control_click: function(control) {
    FL.nodes[control].click();
  },
  formlib_control_set_accessible_name__deps: ['$FL'],
  formlib_control_set_accessible_name: function(control, name) {
    FL.nodes[control].setAttribute('aria-label', UTF8ToString(name));
  },
  formlib_control_set_label_for__deps: ['$FL'],
  formlib_control_set_label_for: function(label, control) {
    FL.nodes[label].htmlFor = FL.nodes[control].id;
  },
});
