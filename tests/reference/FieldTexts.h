// Generated field texts for the differential tests of the integer entry; a fixed seed makes
// every run test the same texts.
#pragma once

#include <string>
#include <vector>

namespace reference {

// Numbers near the ends of the Integer range, in decimal and hexadecimal, with and without
// signs, blanks and leading zeros.
std::vector<std::string> BoundaryTexts();
// Texts assembled from blanks, signs, "$", digits and trailing characters, most of them
// nearly valid.
std::vector<std::string> AssembledTexts();
// Texts from 4060 to 4070 characters, valid and not, some with characters of several bytes.
std::vector<std::string> LongTexts();
// Runs of characters drawn from an alphabet of digits, signs, percent conversions and UTF-8.
std::vector<std::string> ScrambledTexts();

}  // namespace reference
