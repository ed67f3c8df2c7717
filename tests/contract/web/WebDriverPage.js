// The web driver's hands and eyes on the page: a user's input as the browser's own events on the
// element with the focus, the browser's default action where the page lets it happen, and what the
// page shows. Elements are found by the peer that the widgetset gave them (flPeer).
mergeInto(LibraryManager.library, {
  $CW: {
    element: function(peer) {
      var found = Array.prototype.find.call(
          document.querySelectorAll('.fl-form, .fl-label, .fl-edit, .fl-button'),
          function(node) { return node.flPeer === peer; });
      if (!found) throw new Error('no element for the peer ' + peer);
      return found;
    },
    focused: function() {
      var active = document.activeElement;
      return active && active !== document.body ? active : null;
    },
    isField: function(node) { return node !== null && node.localName === 'input'; },
    // Dispatches the event; true when the page let the browser act on it.
    fire: function(target, event) { return target.dispatchEvent(event); },
    keyEvent: function(type, key, code, location, modifiers) {
      return new KeyboardEvent(type, {
        key: key, code: code, location: location, bubbles: true, cancelable: true,
        composed: true, view: window, shiftKey: (modifiers & 1) !== 0,
        ctrlKey: (modifiers & 2) !== 0, altKey: (modifiers & 4) !== 0});
    },
    // What the browser does with a key that the page left alone, in a single-line field or on a
    // button: the caret keys move it, Backspace deletes, Space presses on its release, Enter at once.
    keyDefault: function(target, key, shift) {
      if (CW.isField(target)) {
        var start = target.selectionStart, end = target.selectionEnd;
        var backward = target.selectionDirection === 'backward';
        var anchor = backward ? end : start, caret = backward ? start : end;
        var length = target.value.length;
        if (key === 'Backspace') {
          document.execCommand('delete');
          return;
        }
        var moves = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -length, ArrowDown: length};
        if (!moves.hasOwnProperty(key)) return;
        if (!shift && start !== end && (key === 'ArrowLeft' || key === 'ArrowRight')) {
          caret = key === 'ArrowLeft' ? start : end;
        } else {
          caret = Math.max(0, Math.min(length, caret + moves[key]));
        }
        if (!shift) anchor = caret;
        target.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
                                 caret < anchor ? 'backward' : 'forward');
      } else if (target.localName === 'button' && key === 'Enter') {
        target.click();
      }
    },
    // Where a press at x (client pixels) puts the caret in a field: the nearest gap between
    // characters in the field's own font.
    caretAt: function(field, x) {
      var style = getComputedStyle(field);
      var context = document.createElement('canvas').getContext('2d');
      context.font = style.font;
      var left = field.getBoundingClientRect().left + parseFloat(style.borderLeftWidth) +
                 parseFloat(style.paddingLeft) - field.scrollLeft;
      var best = 0;
      for (var i = 1; i <= field.value.length; ++i) {
        var gap = left + context.measureText(field.value.substring(0, i)).width;
        var bestGap = left + context.measureText(field.value.substring(0, best)).width;
        if (Math.abs(gap - x) < Math.abs(bestGap - x)) best = i;
      }
      return best;
    },
    mouseEvent: function(type, x, y) {
      return new MouseEvent(type, {
        bubbles: true, cancelable: true, composed: true, view: window, clientX: x, clientY: y,
        button: 0, buttons: type === 'mouseup' || type === 'click' ? 0 : 1, detail: 1});
    },
    text: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var memory = _malloc(size);
      stringToUTF8(value, memory, size);
      return memory;
    },
  },

  // Keys go to the focused element (the page's body when nothing has the focus): keydown, the
  // browser's default if the page let it, keyup. False when the key reached no control.
  contract_press__deps: ['$CW'],
  contract_press: function(keyName, codeName, location, modifiers) {
    var key = UTF8ToString(keyName), code = UTF8ToString(codeName);
    var target = CW.focused() || document.body;
    var reached = target !== document.body;
    var open = CW.fire(target, CW.keyEvent('keydown', key, code, location, modifiers));
    if (open) CW.keyDefault(target, key, (modifiers & 1) !== 0);
    var released = CW.fire(target, CW.keyEvent('keyup', key, code, location, modifiers));
    if (open && released && key === ' ' && target.localName === 'button') target.click();
    return reached ? 1 : 0;
  },
  // Each character as a key whose default inserts it at the caret, over the selection.
  contract_type__deps: ['$CW'],
  contract_type: function(text) {
    var reached = 1;
    Array.from(UTF8ToString(text)).forEach(function(character) {
      var target = CW.focused();
      if (!target) {
        reached = 0;
        return;
      }
      var code = /[0-9]/.test(character) ? 'Digit' + character : '';
      if (CW.fire(target, CW.keyEvent('keydown', character, code, 0, 0)) && CW.isField(target)) {
        document.execCommand('insertText', false, character);
      }
      CW.fire(target, CW.keyEvent('keyup', character, code, 0, 0));
    });
    return reached;
  },
  // Ctrl+V, then the paste event with the text on its clipboard; the browser inserts the text when
  // the page lets it (a single-line field drops the line breaks, as Chromium does).
  contract_paste__deps: ['$CW'],
  contract_paste: function(text) {
    var target = CW.focused();
    if (!target) return 0;
    var value = UTF8ToString(text);
    var ctrl = 2;
    var open = CW.fire(target, CW.keyEvent('keydown', 'v', 'KeyV', 0, ctrl));
    if (open) {
      var clipboard = new DataTransfer();
      clipboard.setData('text/plain', value);
      var paste = new ClipboardEvent('paste', {
        clipboardData: clipboard, bubbles: true, cancelable: true, composed: true});
      // Firefox gives a constructed event an empty clipboard of its own.
      Object.defineProperty(paste, 'clipboardData', {value: clipboard});
      if (CW.fire(target, paste) && CW.isField(target)) {
        document.execCommand('insertText', false, value.replace(/\r\n|\r|\n/g, ''));
      }
    }
    CW.fire(target, CW.keyEvent('keyup', 'v', 'KeyV', 0, ctrl));
    return 1;
  },
  // A left click at x, y of the element: the press focuses a field or button that takes the
  // focus, and puts a field's caret at the point; then the release and the click.
  contract_click__deps: ['$CW'],
  contract_click: function(peer, x, y) {
    var target = CW.element(peer);
    var box = target.getBoundingClientRect();
    var at = [box.left + x, box.top + y];
    var hit = document.elementFromPoint(at[0], at[1]);
    if (hit !== target && !target.contains(hit)) return 0;
    if (CW.fire(target, CW.mouseEvent('mousedown', at[0], at[1])) &&
        (target.localName === 'input' || target.localName === 'button') && !target.disabled) {
      // A press focuses without scrolling; the form library scrolls the control into view.
      target.focus({preventScroll: true});
      if (CW.isField(target) && document.activeElement === target) {
        var caret = CW.caretAt(target, at[0]);
        target.setSelectionRange(caret, caret);
      }
    }
    CW.fire(target, CW.mouseEvent('mouseup', at[0], at[1]));
    if (!target.disabled) CW.fire(target, CW.mouseEvent('click', at[0], at[1]));
    return 1;
  },
  // The form's element made so large that its client area, scroll bars included, has that size.
  contract_resize_client__deps: ['$CW'],
  contract_resize_client: function(formPeer, width, height) {
    var form = CW.element(formPeer), client = form.flClient;
    form.style.width = width + form.offsetWidth - client.offsetWidth + 'px';
    form.style.height = height + form.offsetHeight - client.offsetHeight + 'px';
  },
  // As the browser does when its window is left and come back to: the focused element and the
  // window lose the focus, then the window and that element get it back; the element stays
  // the document's active one meanwhile.
  contract_switch_away_and_back__deps: ['$CW'],
  contract_switch_away_and_back: function() {
    var kept = CW.focused();
    var focusEvent = function(type, target) {
      var bubbles = type === 'focusin' || type === 'focusout';
      target.dispatchEvent(new FocusEvent(type, {bubbles: bubbles, composed: true, view: window}));
    };
    if (kept) ['blur', 'focusout'].forEach(function(type) { focusEvent(type, kept); });
    focusEvent('blur', window);
    focusEvent('focus', window);
    if (kept) ['focus', 'focusin'].forEach(function(type) { focusEvent(type, kept); });
  },
  contract_place_caret__deps: ['$CW'],
  contract_place_caret: function(peer, position) {
    CW.element(peer).setSelectionRange(position, position);
  },

  // What the page shows.
  // 1: the element has the focus; 0: another control or nothing has it.
  contract_focused__deps: ['$CW'],
  contract_focused: function(peer) { return CW.element(peer) === CW.focused() ? 1 : 0; },
  contract_anything_focused__deps: ['$CW'],
  contract_anything_focused: function() { return CW.focused() ? 1 : 0; },
  contract_text__deps: ['$CW'],
  contract_text: function(peer) {
    var node = CW.element(peer);
    return CW.text(CW.isField(node) ? node.value : node.textContent);
  },
  contract_shown__deps: ['$CW'],
  contract_shown: function(peer) { return CW.element(peer).checkVisibility() ? 1 : 0; },
  contract_selected__deps: ['$CW'],
  contract_selected: function(peer) {
    var field = CW.element(peer);
    return CW.text(field.value.substring(field.selectionStart, field.selectionEnd));
  },
  contract_caret__deps: ['$CW'],
  contract_caret: function(peer) {
    var field = CW.element(peer);
    return field.selectionDirection === 'backward' ? field.selectionStart : field.selectionEnd;
  },
  contract_default_looking__deps: ['$CW'],
  contract_default_looking: function(peer) {
    return CW.element(peer).classList.contains('fl-default') ? 1 : 0;
  },
  // Left, top, width and height in the client area's scrolled extent, as laid out; a hidden
  // control's as the page placed it.
  contract_bounds__deps: ['$CW'],
  contract_bounds: function(peer, bounds) {
    var node = CW.element(peer), style = node.style;
    var shown = node.checkVisibility();
    var values = shown ? [node.offsetLeft, node.offsetTop, node.offsetWidth, node.offsetHeight]
                       : [style.left, style.top, style.width, style.height].map(parseFloat);
    values.forEach(function(value, i) { HEAP32[(bounds >> 2) + i] = Math.round(value); });
  },
  contract_client_size__deps: ['$CW'],
  contract_client_size: function(formPeer, size) {
    var client = CW.element(formPeer).flClient;
    HEAP32[size >> 2] = client.clientWidth;
    HEAP32[(size >> 2) + 1] = client.clientHeight;
  },
  contract_scroll_position__deps: ['$CW'],
  contract_scroll_position: function(formPeer, position) {
    var client = CW.element(formPeer).flClient;
    HEAP32[position >> 2] = Math.round(client.scrollLeft);
    HEAP32[(position >> 2) + 1] = Math.round(client.scrollTop);
  },
  contract_form_enabled__deps: ['$CW'],
  contract_form_enabled: function(formPeer) { return CW.element(formPeer).inert ? 0 : 1; },

  // The open box: its text and caption, or nulls; OK pressed by the mouse.
  contract_box_text__deps: ['$CW'],
  contract_box_text: function() {
    var box = document.querySelector('dialog[open]');
    return box ? CW.text(box.querySelector('.fl-box-message').textContent) : 0;
  },
  contract_box_caption__deps: ['$CW'],
  contract_box_caption: function() {
    var box = document.querySelector('dialog[open]');
    return box ? CW.text(box.querySelector('.fl-caption').textContent) : 0;
  },
  contract_press_ok__deps: ['$CW'],
  contract_press_ok: function() {
    var ok = document.querySelector('dialog[open] .fl-box-ok');
    if (!ok) return 0;
    var box = ok.getBoundingClientRect();
    var x = box.left + box.width / 2, y = box.top + box.height / 2;
    if (CW.fire(ok, CW.mouseEvent('mousedown', x, y))) ok.focus();
    CW.fire(ok, CW.mouseEvent('mouseup', x, y));
    CW.fire(ok, CW.mouseEvent('click', x, y));
    return 1;
  },
  // Whether the program ended since last asked: the page's window.close, which the end calls.
  contract_take_end__deps: [],
  contract_take_end: function() {
    var ended = window.contractEnded === true;
    window.contractEnded = false;
    return ended ? 1 : 0;
  },
});
