// TMenuItem.
#include "formlib/MenuItem.h"

std::vector<std::string> CaptionsOf(const std::vector<TMenuItem>& items) {
  std::vector<std::string> captions;
  for (const TMenuItem& item : items) captions.push_back(item.caption);
  return captions;
}
