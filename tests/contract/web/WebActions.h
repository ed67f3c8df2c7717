// A user's keys and clicks as W3C WebDriver actions (the "actions" of Perform Actions, in JSON),
// for the launcher to perform through the browser's own input: the browser then makes every event
// and its default action, as for a person at the keyboard and the mouse.
#pragma once

#include <string>

#include "tests/contract/Driver.h"

namespace contract {

// The key pressed and released, the modifiers held down around it.
std::string KeyPressActions(Key key, Modifiers modifiers);
// Ctrl+V, the keys that paste.
std::string PasteActions();
// Each character pressed and released in turn, as typing on a keyboard.
std::string TypingActions(const std::string& text);
// The text as a JSON string, quoted.
std::string JsonString(const std::string& text);
// The mouse moved to that point of the viewport (CSS pixels), its left button pressed and released.
std::string ClickActions(int x, int y);

}  // namespace contract
