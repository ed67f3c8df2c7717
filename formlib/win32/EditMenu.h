// An edit field's context menu: the field's own items, as the EDIT's own menu has them, done by
// the field's own messages, then the form library's items after a separator. Used inside the Win32
// widgetset only.
//
// The EDIT's own menu cannot take items of ours: Windows and wine both track it with
// TPM_RETURNCMD inside the EDIT, which drops a command it does not know, so no message would say
// that an added item was chosen, and reaching into that menu needs a hook on the EDIT's internals.
// This menu asks nothing of those: its items are the EDIT's messages (WM_UNDO, WM_CUT, WM_COPY,
// WM_PASTE, WM_CLEAR, EM_SETSEL), enabled as the EDIT's own, and worded as the system words them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Shows the menu of field at that point of the screen until the user chooses or leaves it; does
// the field's own item chosen, and returns the index in added of an added one.
std::optional<int> TrackEditMenu(HWND field, POINT onScreen,
                                 const std::vector<std::wstring>& added);
