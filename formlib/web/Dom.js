// The web widgetset's page side: forms, controls and the message box as DOM elements, and the
// user's input reported back to the form library (the declarations are in Dom.h).
mergeInto(LibraryManager.library, {
  $FL__deps: ['formlib_control_event', 'formlib_control_pasted', 'formlib_form_activated', 'malloc',
             'free'],
  $FL: {
    nodes: [null],
    forms: [],
    boxes: {},
    // widgetset::Key in its order; every other key is Other.
    keys: {Tab: 0, Enter: 1, ' ': 2, Escape: 3, ArrowLeft: 4, ArrowRight: 5, ArrowUp: 6,
           ArrowDown: 7},
    OTHER_KEY: 8,
    // The reports, and the modifiers' bits, as WebWidgetset.cpp reads them.
    FOCUS: 0, KEY: 1, INPUT: 2, CLICK: 3,
    add: function(node) {
      FL.nodes.push(node);
      return FL.nodes.length - 1;
    },
    text: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var memory = _malloc(size);
      stringToUTF8(value, memory, size);
      return memory;
    },
    modifiers: function(event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
    },
    // The form that takes the keyboard: shown and not under a box.
    activeForm: function() {
      return FL.forms.find(function(form) { return !form.hidden && !form.inert; });
    },
    // Outside the controls, Tab and the page's own focus come back to the form: the focus never
    // leaves it for the browser's.
    listenOnce: function() {
      if (FL.listening) return;
      FL.listening = true;
      document.addEventListener('keydown', function(event) {
        if (event.key !== 'Tab' || event.defaultPrevented || event.ctrlKey || event.altKey) return;
        var form = FL.activeForm();
        if (!form) return;
        event.preventDefault();
        _formlib_form_activated(form.flPeer);
      });
      window.addEventListener('focus', function() {
        var form = FL.activeForm();
        if (form && !form.contains(document.activeElement)) _formlib_form_activated(form.flPeer);
      });
    },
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
    report: function(control, event, key, modifiers) {
      return _formlib_control_event(control.flPeer, event, key, modifiers) !== 0;
    },
    pasted: function(control, text) {
      var offered = FL.text(text);
      var inserted = _formlib_control_pasted(control.flPeer, offered);
      _free(offered);
      var result = UTF8ToString(inserted);
      _free(inserted);
      return result;
    },
    // Room kept free around a form that the browser's window shows scaled down.
    FIT_MARGIN: 8,
    // A form larger than the browser's window (a phone's) is shown whole, scaled down about its
    // top left corner: its places and sizes stay those of the window it stands for.
    // Where the browser divides lengths, the scale follows the viewport within the layout itself:
    // a turned phone never has the form wider than its screen for a moment, which would leave
    // its browser zoomed out over a wider page. Elsewhere every resize works it out again.
    fit: function(form) {
      if (!form.flSize) return;
      var width = form.flSize[0], height = form.flSize[1];
      var byLayout = 'scale(max(0.1, min(1, (100vw - ' + FL.FIT_MARGIN + 'px) / ' + width +
                     'px, (100vh - ' + FL.FIT_MARGIN + 'px) / ' + height + 'px)))';
      if (CSS.supports('transform', byLayout)) {
        form.style.transform = byLayout;
        return;
      }
      var view = document.documentElement;
      var scale = Math.min(1, (view.clientWidth - FL.FIT_MARGIN) / width,
                           (view.clientHeight - FL.FIT_MARGIN) / height);
      form.style.transform = scale < 1 ? 'scale(' + Math.max(scale, 0.1) + ')' : '';
    },
  },

  formlib_form_create__deps: ['$FL'],
  formlib_form_create: function(peer) {
    FL.listenOnce();
    // A turned phone or a resized window fits the forms again.
    if (FL.forms.length === 0) {
      window.addEventListener('resize', function() { FL.forms.forEach(FL.fit); });
    }
    var form = document.createElement('div');
    var handle = FL.add(form);
    FL.forms.push(form);
    form.className = 'fl-form';
    form.hidden = true;
    form.flPeer = peer;
    form.setAttribute('role', 'dialog');
    var bar = document.createElement('div');
    bar.className = 'fl-caption';
    bar.id = 'fl-caption' + handle;
    form.setAttribute('aria-labelledby', bar.id);
    var client = document.createElement('div');
    client.className = 'fl-client';
    var extent = document.createElement('div');
    extent.className = 'fl-extent';
    client.appendChild(extent);
    form.append(bar, client);
    form.flCaption = bar;
    form.flClient = client;
    form.flExtent = extent;
    // A press outside the fields and buttons leaves the focus where it is, as on the desktop.
    form.addEventListener('mousedown', function(event) {
      if (!event.target.closest('input, button')) event.preventDefault();
    });
    (document.getElementById('program') || document.body).appendChild(form);
    return handle;
  },
  formlib_form_set_caption__deps: ['$FL'],
  formlib_form_set_caption: function(form, caption) {
    var text = UTF8ToString(caption);
    FL.nodes[form].flCaption.textContent = text;
    document.title = text;
  },
  formlib_form_set_outer_bounds__deps: ['$FL'],
  formlib_form_set_outer_bounds: function(form, left, top, width, height) {
    var style = FL.nodes[form].style;
    // At its place while the browser's window is large enough; a smaller one (a phone's) moves
    // the form towards its top left corner so that it stays whole in view as far as it can.
    style.left = 'min(' + left + 'px, max(0px, 100vw - ' + width + 'px))';
    style.top = 'min(' + top + 'px, max(0px, 100vh - ' + height + 'px))';
    style.width = width + 'px';
    style.height = height + 'px';
    FL.nodes[form].flSize = [width, height];
    FL.fit(FL.nodes[form]);
  },
  formlib_form_set_color__deps: ['$FL'],
  formlib_form_set_color: function(form, color) {
    FL.nodes[form].flClient.style.backgroundColor = UTF8ToString(color);
  },
  formlib_form_set_scroll_extent__deps: ['$FL'],
  formlib_form_set_scroll_extent: function(form, width, height) {
    var style = FL.nodes[form].flExtent.style;
    style.width = width + 'px';
    style.height = height + 'px';
  },
  formlib_form_client_size__deps: ['$FL'],
  formlib_form_client_size: function(form, width, height) {
    var client = FL.nodes[form].flClient;
    HEAP32[width >> 2] = client.clientWidth;
    HEAP32[height >> 2] = client.clientHeight;
  },
  formlib_form_scroll_position__deps: ['$FL'],
  formlib_form_scroll_position: function(form, x, y) {
    var client = FL.nodes[form].flClient;
    HEAP32[x >> 2] = Math.round(client.scrollLeft);
    HEAP32[y >> 2] = Math.round(client.scrollTop);
  },
  formlib_form_set_scroll_position__deps: ['$FL'],
  formlib_form_set_scroll_position: function(form, x, y) {
    FL.nodes[form].flClient.scrollTo(x, y);
  },
  formlib_form_show__deps: ['$FL', 'formlib_form_activated'],
  formlib_form_show: function(form) {
    var node = FL.nodes[form];
    node.hidden = false;
    // The form takes the focus in a task of its own, as a desktop window is activated after it
    // appears: the task that built the form ends before the browser lays it out, so that the
    // page's start is no one long task.
    setTimeout(function() {
      if (!node.hidden) _formlib_form_activated(node.flPeer);
    });
  },
  formlib_form_visible__deps: ['$FL'],
  formlib_form_visible: function(form) {
    return FL.nodes[form].hidden ? 0 : 1;
  },
  formlib_form_set_enabled__deps: ['$FL'],
  formlib_form_set_enabled: function(form, enabled) {
    FL.nodes[form].inert = !enabled;
  },
  formlib_form_enabled__deps: ['$FL'],
  formlib_form_enabled: function(form) {
    return FL.nodes[form].inert ? 0 : 1;
  },

  formlib_control_create__deps: ['$FL'],
  formlib_control_create: function(form, kind, peer) {
    var control = document.createElement(['label', 'input', 'button'][kind]);
    var handle = FL.add(control);
    control.id = 'fl' + handle;
    control.className = ['fl-label', 'fl-edit', 'fl-button'][kind];
    control.flPeer = peer;
    if (kind === 0) {
      // A label names its field; a click on it leaves the focus where it is, as on the desktop.
      control.addEventListener('click', function(event) { event.preventDefault(); });
    } else {
      if (kind === 1) {
        control.type = 'text';
        // The fields hold whole numbers: a phone offers its number keys, and any text can still
        // be typed or pasted (a sign, "$" of a hexadecimal number). Nothing corrects, completes
        // or capitalises it.
        control.inputMode = 'numeric';
        control.autocomplete = 'off';
        control.spellcheck = false;
        control.autocapitalize = 'off';
        control.setAttribute('autocorrect', 'off');
        control.setAttribute('writingsuggestions', 'false');
        control.addEventListener('input', function() { FL.report(control, FL.INPUT, 0, 0); });
        // What is pasted is what the form library makes of it (the browser would join the
        // lines).
        control.addEventListener('paste', function(event) {
          var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
          var inserted = FL.pasted(control, text);
          if (inserted === text) return;
          event.preventDefault();
          document.execCommand('insertText', false, inserted);
        });
      } else {
        control.type = 'button';
        control.addEventListener('click', function() { FL.report(control, FL.CLICK, 0, 0); });
      }
      control.addEventListener('mousedown', function() {
        control.flPressed = true;
        setTimeout(function() { control.flPressed = false; });
      });
      control.addEventListener('focus', function() {
        var byMouse = control.flPressed ? 1 : 0;
        control.flPressed = false;
        FL.report(control, FL.FOCUS, byMouse, 0);
      });
      // Before the browser's own action: a key that the form library takes goes no further.
      control.addEventListener('keydown', function(event) {
        var key = FL.keys.hasOwnProperty(event.key) ? FL.keys[event.key] : FL.OTHER_KEY;
        if (FL.report(control, FL.KEY, key, FL.modifiers(event))) {
          event.preventDefault();
          event.stopPropagation();
        }
      });
    }
    FL.nodes[form].flClient.appendChild(control);
    return handle;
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
    FL.nodes[control].style.cursor = UTF8ToString(cursor);
  },
  formlib_control_text__deps: ['$FL'],
  formlib_control_text: function(control) {
    var node = FL.nodes[control];
    return FL.text(node.localName === 'input' ? node.value : node.textContent);
  },
  formlib_control_set_text__deps: ['$FL'],
  formlib_control_set_text: function(control, text) {
    var node = FL.nodes[control];
    if (node.localName === 'input') {
      node.value = UTF8ToString(text);
    } else {
      node.textContent = UTF8ToString(text);
    }
  },
  formlib_control_focus__deps: ['$FL'],
  formlib_control_focus: function(control) {
    var node = FL.nodes[control];
    if (document.activeElement === node) return 0;
    node.focus();
    return document.activeElement === node ? 1 : 0;
  },
  formlib_control_select_all__deps: ['$FL'],
  formlib_control_select_all: function(control) {
    FL.nodes[control].select();
  },
  formlib_control_move_caret__deps: ['$FL'],
  formlib_control_move_caret: function(control, characters, extendSelection) {
    FL.moveCaret(FL.nodes[control], characters, extendSelection !== 0);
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

  formlib_text_cell_height__deps: ['$FL'],
  formlib_text_cell_height: function(font) {
    FL.measure = FL.measure || document.createElement('canvas').getContext('2d');
    var context = FL.measure;
    context.font = UTF8ToString(font);
    var metrics = context.measureText('0');
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  },
  formlib_picture_cursor__deps: ['$FL'],
  formlib_picture_cursor: function(pixels, side, hotSpotX, hotSpotY, fallback) {
    var picture = UTF8ToString(pixels);
    var canvas = document.createElement('canvas');
    canvas.width = canvas.height = side;
    var context = canvas.getContext('2d');
    for (var i = 0; i < picture.length; ++i) {
      if (picture[i] === '.') continue;
      context.fillStyle = picture[i] === 'B' ? '#000' : '#fff';
      context.fillRect(i % side, Math.floor(i / side), 1, 1);
    }
    return FL.text('url(' + canvas.toDataURL() + ') ' + hotSpotX + ' ' + hotSpotY + ', ' +
                   UTF8ToString(fallback));
  },
  formlib_listen_for_settings__deps: ['formlib_settings_changed'],
  formlib_listen_for_settings: function(events) {
    window.addEventListener('languagechange', function() { _formlib_settings_changed(events); });
  },
  formlib_set_application_name: function(name) {
    var meta = document.querySelector('meta[name=application-name]');
    if (!meta) {
      meta = document.createElement('meta');
      meta.name = 'application-name';
      document.head.appendChild(meta);
    }
    meta.content = UTF8ToString(name);
  },

  formlib_message_box__deps: ['$FL', 'formlib_box_dismissed'],
  formlib_message_box: function(box, text, caption, errorIcon) {
    var dialog = document.createElement('dialog');
    dialog.className = 'fl-box';
    var title = document.createElement('div');
    title.className = 'fl-caption';
    title.id = 'fl-box-caption' + box;
    title.textContent = UTF8ToString(caption);
    var message = document.createElement('p');
    message.id = 'fl-box-message' + box;
    message.className = 'fl-box-message';
    message.textContent = UTF8ToString(text);
    var icon = document.createElement('div');
    icon.className = errorIcon ? 'fl-box-icon fl-stop' : 'fl-box-icon';
    icon.setAttribute('aria-hidden', 'true');
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'fl-box-ok';
    ok.textContent = 'OK';
    var body = document.createElement('div');
    body.className = 'fl-box-body';
    body.append(icon, message);
    dialog.append(title, body, ok);
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', message.id);
    var closed = false;
    function close() {
      if (closed) return;
      closed = true;
      delete FL.boxes[box];
      dialog.close();
      dialog.remove();
      _formlib_box_dismissed(box);
    }
    ok.addEventListener('click', close);
    // Escape cancels the dialog: the box goes as by OK.
    dialog.addEventListener('cancel', function(event) {
      event.preventDefault();
      close();
    });
    // Enter and Escape close the box at once; Space presses OK as a browser does; Tab stays on OK.
    dialog.addEventListener('keydown', function(event) {
      if (event.key === 'Enter' || event.key === 'Escape') {
        event.preventDefault();
        close();
      } else if (event.key === 'Tab') {
        event.preventDefault();
      }
    });
    FL.boxes[box] = dialog;
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  },
  formlib_message_box_remove__deps: ['$FL'],
  formlib_message_box_remove: function(box) {
    var dialog = FL.boxes[box];
    if (!dialog) return;
    delete FL.boxes[box];
    dialog.close();
    dialog.remove();
  },
  formlib_quit__deps: ['$FL'],
  formlib_quit: function() {
    FL.forms.forEach(function(form) { form.hidden = true; });
    var ended = document.getElementById('ended');
    if (ended) ended.hidden = false;
    // Browsers close only the windows that a script opened; elsewhere the note stays.
    window.close();
  },
});
