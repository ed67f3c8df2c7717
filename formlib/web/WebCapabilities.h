// What the web widgetset does, and what it cannot, as the flags that the form library and the
// contract suite read.
//   [x] form: an absolutely placed element with a caption bar over its client area, which scrolls
//       by the browser's overflow (wheel and touch included); shown whole, scaled down, in a
//       window smaller than it (a phone's)
//   [x] label: <label for>; edit field: <input type=text> with the number keys offered; button:
//       <button>, the default look by a class (WebPeers)
//   [x] keys: each control's keydown goes to the form library before the browser acts; Tab keeps
//       to the active form's cycle while the focus is inside it, and outside it moves through the
//       page as in any page; the page's focus on nothing, or on the form itself (the page's F6),
//       comes back to the form
//   [x] focus reasons: Mouse after a press, else Activation, as the browser gives the focus back
//       (the form library knows the reason of the focus it asked for)
//   [x] WindowActivated: a task after Show, on ActivateWindow, and as the page gets the focus back
//   [x] MoveCaret on the field's selection; a paste inserts PastedText; SetText reports nothing
//   [x] colours and fonts as CSS values, the system colours as the Linux desktop's light grey and
//       black; cursors, crHSplit drawn from its picture (WebGraphics)
//   [ ] toolkitScalingOff, screenDensities: one form pixel is one CSS pixel, 1/96 inch; the
//       browser's zoom and device pixels do the rest, so nothing scales
//   [x] the box: a modal <dialog>, Enter and Escape closing it; the caption: the document's title;
//       SettingsChanged: the browser's languages changing
//   [ ] nestedLoop: the loop is the browser's own; Run returns at once, and the box's dismissed
//       comes from a later task
//   [x] start-up: the page has started by the time the program runs, so nothing reaches
//       onStartupFailure
//   [ ] endRequests: the browser leaving the page ends everything at once, with nothing to ask
//   [ ] closeRequests: the tab's close button asks the program nothing (a page cannot keep its
//       tab)
//   [ ] SetIcon, SetDesktopFileName left empty: the page's icon stands in its head, so that it
//       shows before the program starts
//   [ ] ReleaseMouseCapture left empty: the page holds no capture, the browser ends every drag
//       itself
//   [ ] secondForms: the page shows the exact count in its own disclosure beside the window, and
//       its program runs one thread
//   [ ] contextMenus: a field's context menu is the browser's own, which a page cannot add to
//   [ ] systemMenus: a page has no system menu
#pragma once

#include "formlib/Widgetset.h"

inline constexpr widgetset::Capabilities kWebCapabilities{
    .closeRequests = false,
    .endRequests = false,
    .screenDensities = false,
    .toolkitScalingOff = false,
    .nestedLoop = false,
    .secondForms = false,
    .contextMenus = false,
    .systemMenus = false,
};
