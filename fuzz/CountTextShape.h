// What every count text must look like, and how close the number it shows must be to the
// value it came from.
#pragma once

#include <string>

#include "core/1-extended/Extended.h"

namespace fuzz {

// An empty string when the text is right for the value, otherwise what is wrong with it.
std::string CountTextProblem(Extended x, const std::string& text, char decimalSymbol);

}  // namespace fuzz
