// The keyboard and the mouse of the Win32 driver: what a user's keys and buttons do, sent as
// hardware input (SendInput) to the foreground window's thread, where the message loop takes it.
#pragma once

#include <windows.h>

#include <optional>

#include "tests/contract/Driver.h"

namespace contract {

// The modifiers pressed, the key pressed and released, the modifiers released; extended: a key of
// the keyboard's extended set (the keypad's Enter, the arrows, the Menu key).
void SendKeyStroke(WORD virtualKey, Modifiers modifiers, bool extended);
// The character typed on its key, with Shift where the layout needs it, or as a character
// alone where no key of the layout types it.
void SendCharacter(wchar_t character);

enum class Button { Left, Right };

// The pointer moved to that point of the screen, the button pressed and released there.
void SendClick(POINT onScreen, Button button = Button::Left);
// The button pressed at from, the pointer dragged to to, the button released there.
void SendDrag(POINT from, POINT to);

// A point of the window where a click lands on that part of it (HTCLOSE, HTCAPTION, ...), its
// middle; the window's own hit test tells, as it does for the mouse.
std::optional<POINT> PointOnPart(HWND window, LRESULT part);

}  // namespace contract
