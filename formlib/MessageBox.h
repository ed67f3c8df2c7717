// The program-modal message box, with the message-box flags and result that the program uses.
#pragma once

#include <string>

inline constexpr unsigned MB_OK = 0x00000000;         // one OK button
inline constexpr unsigned MB_ICONERROR = 0x00000010;  // the stop (critical) icon
inline constexpr int IDOK = 1;

// Shows a box that is modal to the whole program and owned by its main window, which it stays
// above; a text too long for the screen wraps and scrolls. Every visible, enabled top-level window
// is disabled while it is open and still repaints; afterwards exactly those are enabled again, the
// window that was active is activated and the control that had the focus gets it back.
// Returns IDOK when the user dismissed it, 0 when the loop was ended under it.
int ModalMessageBox(const std::string& text, const std::string& caption, unsigned flags);
