// Virtual keys and the modifier state in the form library's terms. Used inside the Win32
// widgetset only.
#pragma once

#include <windows.h>

#include "formlib/Widgetset.h"

widgetset::Key ToKey(WPARAM virtualKey);
// The modifiers held as the key message was queued; Alt also by the message itself.
widgetset::Modifiers CurrentModifiers(UINT message);
