// What a one-line edit field takes of a pasted or dropped text.
#pragma once

#include <string>
#include <string_view>

// The text before the first CR or LF; the whole text when it has none.
std::string FirstLine(std::string_view text);
