// The program's start-up, message loop and end.
#pragma once

#include <string>

class TApplication;

// The exit code of a start-up that fails before the message loop runs.
inline constexpr int kStartupFailureExitCode = 217;

// Gives the application object what the frame sets: the title derived from executablePath,
// the icon "MAINICON", the installed desktop entry's name, the error hook and the
// settings-change notice.
void SetUpApplication(TApplication& application, const std::string& executablePath);

// Creates Form1 on the application, and on the desktop offers the exact count's window from it.
void CreateForms(TApplication& application);

// Everything after the floating-point setting: DecimalSymbol, the application object, Form1,
// the loop. Returns the exit code: 0 when the program ends, kStartupFailureExitCode (after one
// line on standard error) when start-up fails.
int RunProgram();
