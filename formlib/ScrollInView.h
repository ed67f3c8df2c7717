// Scrolling a control into view: the smallest scroll of a client area that shows a whole
// rectangle of what it carries, as a scrolling form does when the focus moves to a control.
#pragma once

// The scroll position along one axis that brings the stretch [start, start + size) into the view
// [position, position + viewSize): unchanged when it is in view already; else moved just far
// enough, the start shown when the stretch is longer than the view. A view of no size (the window
// minimised) keeps its position.
int ScrollPositionShowing(int position, int viewSize, int start, int size);
