// The notifications and colour requests that a control sends its parent, sent back by the parent
// to the control under a number of their own, so that each control answers for itself. Used
// inside the Win32 widgetset only.
#pragma once

#include <windows.h>

// Beyond the messages of the native controls, as the common reflection convention (OCM__BASE).
inline constexpr UINT kReflectedBase = WM_USER + 0x1c00;

constexpr UINT Reflected(UINT message) { return kReflectedBase + message; }
