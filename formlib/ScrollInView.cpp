// Scrolling a control into view.
#include "formlib/ScrollInView.h"

int ScrollPositionShowing(int position, int viewSize, int start, int size) {
  if (viewSize <= 0) {
    return position;
  }
  // Testing the start first leaves the branch below only stretches that fit, so it never hides the
  // start.
  if (start < position || size > viewSize) {
    return start;
  }
  if (start + size > position + viewSize) {
    return start + size - viewSize;
  }
  return position;
}
