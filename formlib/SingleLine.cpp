// The first line of a pasted text.
#include "formlib/SingleLine.h"

std::string FirstLine(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}
