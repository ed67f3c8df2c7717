// One-line, printable form of an input for the report of a failed invariant.
#pragma once

#include <string>

namespace fuzz {

// Bytes outside printable ASCII as \xNN; long texts by their length and ends.
std::string Printable(const std::string& bytes);

}  // namespace fuzz
