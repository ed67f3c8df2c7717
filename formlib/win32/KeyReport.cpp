// Virtual keys and the modifier state in the form library's terms.
#include "formlib/win32/KeyReport.h"

// Translates Win32 key messages for the form library: the key by a fixed table, with Key::Other
// for the rest, and the modifiers from the keyboard state.
widgetset::Key ToKey(WPARAM virtualKey) {
  using widgetset::Key;
  switch (virtualKey) {
    case VK_TAB:
      return Key::Tab;
    case VK_RETURN:
      return Key::Enter;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    default:
      return Key::Other;
  }
}

// GetKeyState sets the top bit of its SHORT while a key is down, so a held key reads as negative.
widgetset::Modifiers CurrentModifiers(UINT message) {
  return {
      .shift = GetKeyState(VK_SHIFT) < 0,
      .ctrl = GetKeyState(VK_CONTROL) < 0,
      .alt = message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0,
  };
}
