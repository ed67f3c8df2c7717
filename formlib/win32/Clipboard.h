// The desktop's clipboard, written as Copy writes it. Used inside the Win32 widgetset only.
#pragma once

#include <windows.h>

#include <string>

// Puts text on the clipboard as Unicode text, owned by owner; throws when another program holds
// the clipboard or the memory is short, leaving what the clipboard held.
void PutOnClipboard(HWND owner, const std::wstring& text);
