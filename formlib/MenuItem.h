// TMenuItem: one item that the form library adds to a field's context menu or a window's system
// menu: its caption and what choosing it does.
#pragma once

#include <string>
#include <vector>

#include "formlib/Control.h"

struct TMenuItem {
  std::string caption;
  TNotifyEvent onClick;
};

// The items' captions, as the widgetset shows them.
std::vector<std::string> CaptionsOf(const std::vector<TMenuItem>& items);
