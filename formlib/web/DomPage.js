// The web widgetset's page side, shared by its other files: the elements by handle, strings into
// the program's memory, the reports to the form library, and the C++ enumerations that the page
// mirrors (the declarations are in Dom.h).
mergeInto(LibraryManager.library, {
  $FL__deps: ['formlib_control_event', 'formlib_control_pasted', 'malloc', 'free'],
  $FL: {
    nodes: [null],
    forms: [],
    // The C++ enumerations, value for value (tests/formlib/DomMirrorTest.py compares them):
    // widgetset::Key, and Dom.h's PageEvent and PageModifier.
    Key: {Tab: 0, Enter: 1, Space: 2, Escape: 3, Left: 4, Right: 5, Up: 6, Down: 7, Other: 8},
    PageEvent: {kFocus: 0, kKeyDown: 1, kInput: 2, kClick: 3},
    PageModifier: {kShift: 1, kCtrl: 2, kAlt: 4},
    add: function(node) {
      FL.nodes.push(node);
      return FL.nodes.length - 1;
    },
    // A string in the program's memory, for the program to free.
    text: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var memory = _malloc(size);
      stringToUTF8(value, memory, size);
      return memory;
    },
    // The names of the keys that the widgetset tells apart, by the value an engine reports (the
    // older names too) and by the key's place, for the engines that leave a key unidentified
    // (WebKitGTK's Shift+Tab).
    keyValues: {Tab: 'Tab', Enter: 'Enter', ' ': 'Space', Spacebar: 'Space', Escape: 'Escape',
                Esc: 'Escape', ArrowLeft: 'Left', Left: 'Left', ArrowRight: 'Right',
                Right: 'Right', ArrowUp: 'Up', Up: 'Up', ArrowDown: 'Down', Down: 'Down'},
    keyPlaces: {Tab: 'Tab', Enter: 'Enter', NumpadEnter: 'Enter', Space: 'Space',
                Escape: 'Escape', ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up',
                ArrowDown: 'Down'},
    // The key of a keydown as one of widgetset::Key's names; null while an input method composes,
    // whose keys are the composition's alone.
    keyName: function(event) {
      if (event.isComposing || event.keyCode === 229) return null;
      if (FL.keyValues.hasOwnProperty(event.key)) return FL.keyValues[event.key];
      var unidentified = !event.key || event.key === 'Unidentified';
      return unidentified && FL.keyPlaces.hasOwnProperty(event.code) ? FL.keyPlaces[event.code] :
                                                                       'Other';
    },
    modifiers: function(event) {
      return (event.shiftKey ? FL.PageModifier.kShift : 0) |
             (event.ctrlKey ? FL.PageModifier.kCtrl : 0) |
             (event.altKey ? FL.PageModifier.kAlt : 0);
    },
    // True: the form library has acted on the report.
    report: function(control, event, key, modifiers) {
      return _formlib_control_event(control.flPeer, event, key, modifiers) !== 0;
    },
    // What the form library makes of a paste into the field.
    pasted: function(control, text) {
      var offered = FL.text(text);
      var inserted = _formlib_control_pasted(control.flPeer, offered);
      _free(offered);
      var result = UTF8ToString(inserted);
      _free(inserted);
      return result;
    },
  },
});
