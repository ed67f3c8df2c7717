// The program-modal message box, with the message-box flags and result that the program uses.
#pragma once

#include <string>

// The flags of a message box, with the values of the Windows message-box flags they stand for.
inline constexpr unsigned kMbOk = 0x00000000;         // one OK button
inline constexpr unsigned kMbIconError = 0x00000010;  // the stop (critical) icon
// The result of a box dismissed with OK.
inline constexpr int kIdOk = 1;

// Shows a box that is modal to the whole program. Every visible, enabled form is disabled while it
// is open and still repaints; afterwards exactly those are enabled again, the form that was active
// is activated and the control that had the focus gets it back.
// Returns kIdOk once the user has dismissed it, 0 when the loop was ended under it or when the
// widgetset shows the box without waiting (the browser's: the restoring then follows its OK).
int ModalMessageBox(const std::string& text, const std::string& caption, unsigned flags);
