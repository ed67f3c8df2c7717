// The screen's vertical pixels per inch, as the desktop sets it; the forms scale to it. Used
// inside the form library only.
#pragma once

// Read from the primary screen once the window system is up. On X11 it is the desktop's Xft.dpi
// setting and, where the desktop sets none, the screen's physical size; elsewhere the density
// that the platform gives its windows. 96 without a screen.
int ScreenPixelsPerInch();
