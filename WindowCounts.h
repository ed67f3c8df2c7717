// What each press of CONTEGGIA showed, for those beside the main window that follow its counts
// (the desktop's exact count window, the page's own exact count).
#pragma once

#include <functional>
#include <string>

class TForm1;

// One count of the main window: its fields' texts as CONTEGGIA read them, and what it showed.
struct WindowCount {
  std::string nText;
  std::string mText;
  // The result field's text, or the error box's message.
  std::string shown;
  bool failed = false;

  friend bool operator==(const WindowCount&, const WindowCount&) = default;
};

// Calls `counted` after each press of CONTEGGIA with what it showed; the press itself, its error
// box included, is as before.
void FollowWindowCounts(TForm1& form, std::function<void(const WindowCount&)> counted);
