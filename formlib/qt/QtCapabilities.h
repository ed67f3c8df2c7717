// What the Qt widgetset does, and what it cannot, as the flags that the form library and the
// contract suite read.
//   [x] form: a FormWindow whose client area (ScrollingClient) scrolls the controls by its bars and
//       the wheel; its outer bounds fitted once the window manager has framed it
//   [x] label: QLabel, plain text at the top left; edit field: EditWidget, a QLineEdit drawing its
//       own sunken border; button: ButtonWidget, QPushButton's default look (QtPeers)
//   [x] keys: each control's key presses go to the form library before Qt acts on them, Tab
//       included (KeyReport, FormWindow::focusNextPrevChild)
//   [x] focus reasons: Qt's own (mouse, tab, active window) mapped both ways
//   [x] WindowActivated: as the window shows, on ActivateWindow and on every QEvent::WindowActivate
//   [x] MoveCaret by QLineEdit's cursorBackward/cursorForward; pastes and drops by every way Qt
//       offers (keys, context menu, middle button, drag and drop) insert PastedText
//       (SingleLinePaste)
//   [x] colours: the system colours from the application's palette; fonts by pixel size; cursors,
//       crHSplit drawn from its picture (QtGraphics, HSplitCursor)
//   [x] toolkitScalingOff: Qt's own scaling off before it starts (QtApplication);
//       screenDensities: the screen's density from Xft.dpi or the screen's size (ScreenDensity)
//   [x] endRequests: the platform's quit (the session's end), SIGTERM and SIGHUP
//       (QtApplication, TerminationSignals); SettingsChanged: Qt's LocaleChange
//   [x] nestedLoop: QApplication::exec; the box: an application-modal QMessageBox over the main
//   form, a long text scrolled within
//       five eighths of the screen (MessageBoxWindow)
//   [x] start-up failure: Qt's fatal messages before the loop go to onStartupFailure
//       (StartupMessages)
//   [x] accessible names, labels as buddies, the form a window named by its caption for screen
//       readers
//   [x] SetIcon: an icon compiled into the program's Qt resources, no file; SetDesktopFileName;
//       ReleaseMouseCapture; closeRequests (FormWindow); a button's caption in its colour
//   [x] secondForms: each form a window of its own, hidden by QWidget::hide; the memo a
//       read-only QPlainTextEdit wrapped anywhere (MemoWidget), the progress bar a QProgressBar,
//       wrapped labels by QLabel's word wrap; the clipboard; Post a queued call to the
//       application object
//   [x] contextMenus: QLineEdit's standard menu with its Paste taking the first line
//       (SingleLinePaste), the form library's items after a separator, by the right button, the
//       Menu key and Shift+F10 (EditWidget)
//   [ ] systemMenus: on X11 the window manager draws the title bar's menu, which a program cannot
//       add to
#pragma once

#include "formlib/Widgetset.h"

inline constexpr widgetset::Capabilities kQtCapabilities{
    .systemMenus = false,
};
