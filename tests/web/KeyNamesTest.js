// The page's name for a key, from what engines send: node KeyNamesTest.js DomPage.js. Prints each
// case that names a key wrongly and exits with 1 if any does.
'use strict';
const fs = require('fs');

const library = {};
global.LibraryManager = {library};
global.mergeInto = (target, entries) => Object.assign(target, entries);
eval(fs.readFileSync(process.argv[2], 'utf8'));
global.FL = library.$FL;

// The keydown's fields that an engine sets, and the name the widgetset gets (null: the input
// method's, which nothing acts on).
const CASES = [
  [{key: 'Tab', code: 'Tab', keyCode: 9}, 'Tab'],
  // WebKitGTK's Shift+Tab, which GTK calls ISO_Left_Tab.
  [{key: 'Unidentified', code: 'Tab', keyCode: 9, shiftKey: true}, 'Tab'],
  [{key: 'Enter', code: 'NumpadEnter', keyCode: 13}, 'Enter'],
  [{key: 'Unidentified', code: 'NumpadEnter', keyCode: 13}, 'Enter'],
  [{key: '', code: 'Escape', keyCode: 27}, 'Escape'],
  // The names of older engines.
  [{key: 'Spacebar', keyCode: 32}, 'Space'],
  [{key: 'Esc', keyCode: 27}, 'Escape'],
  [{key: 'Left', keyCode: 37}, 'Left'],
  [{key: 'Right', keyCode: 39}, 'Right'],
  [{key: 'Up', keyCode: 38}, 'Up'],
  [{key: 'Down', keyCode: 40}, 'Down'],
  [{key: ' ', code: 'Space', keyCode: 32}, 'Space'],
  [{key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37}, 'Left'],
  // A composing input method: its Enter confirms the composition, its Space picks a candidate.
  [{key: 'Enter', code: 'Enter', keyCode: 13, isComposing: true}, null],
  [{key: 'Process', code: 'Space', keyCode: 229}, null],
  [{key: 'Unidentified', code: 'Tab', keyCode: 229}, null],
  // Any other key, identified or not, is Other: a place counts only where the value is unknown.
  [{key: 'a', code: 'KeyA', keyCode: 65}, 'Other'],
  [{key: 'q', code: 'Tab', keyCode: 81}, 'Other'],
  [{key: 'Unidentified', code: 'KeyQ', keyCode: 0}, 'Other'],
  [{key: 'Backspace', code: 'Backspace', keyCode: 8}, 'Other'],
];

let failed = 0;
for (const [event, expected] of CASES) {
  const named = FL.keyName(Object.assign({key: '', code: '', keyCode: 0, isComposing: false},
                                         event));
  if (named !== expected) {
    console.log('%j: %j, not %j', event, named, expected);
    ++failed;
  }
}
process.exit(failed === 0 ? 0 : 1);
