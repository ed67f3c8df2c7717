// The web driver's page side: it posts the suite's requests of input to the launcher
// (contractInput, in ContractPage.html.in), which performs them through the browser's own input,
// and reads what the page shows. Elements are found by the peer that the widgetset gave them
// (flPeer).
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
    // The point of the viewport at x, y of the element's box, when the element is what a click there
    // would reach; null when another covers it or it is hidden.
    reachablePoint: function(target, x, y) {
      var box = target.getBoundingClientRect();
      var at = [Math.round(box.left + x), Math.round(box.top + y)];
      var hit = document.elementFromPoint(at[0], at[1]);
      return hit === target || target.contains(hit) ? at : null;
    },
    writePoint: function(at, point) {
      HEAP32[point >> 2] = at[0];
      HEAP32[(point >> 2) + 1] = at[1];
    },
    text: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var memory = _malloc(size);
      stringToUTF8(value, memory, size);
      return memory;
    },
  },

  // The request (JSON) posted for the launcher; its number, which contract_input_performed takes.
  contract_ask_input: function(request) { return contractInput.ask(UTF8ToString(request)); },
  contract_input_performed: function(request) {
    return contractInput.performed >= request ? 1 : 0;
  },
  // Where a click at x, y of the element lands in the viewport; 0 when the element is covered
  // there or hidden.
  contract_viewport_point__deps: ['$CW'],
  contract_viewport_point: function(peer, x, y, point) {
    var at = CW.reachablePoint(CW.element(peer), x, y);
    if (!at) return 0;
    CW.writePoint(at, point);
    return 1;
  },
  // The form's element made so large that its client area, scroll bars included, has that size.
  contract_resize_client__deps: ['$CW'],
  contract_resize_client: function(formPeer, width, height) {
    var form = CW.element(formPeer), client = form.flClient;
    form.style.width = width + form.offsetWidth - client.offsetWidth + 'px';
    form.style.height = height + form.offsetHeight - client.offsetHeight + 'px';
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

  // The open box: its text and caption, or nulls.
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
  // The middle of the open box's OK button in the viewport; 0 when there is none to click.
  contract_box_ok_point__deps: ['$CW'],
  contract_box_ok_point: function(point) {
    var ok = document.querySelector('dialog[open] .fl-box-ok');
    if (!ok) return 0;
    var box = ok.getBoundingClientRect();
    var at = CW.reachablePoint(ok, box.width / 2, box.height / 2);
    if (!at) return 0;
    CW.writePoint(at, point);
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
