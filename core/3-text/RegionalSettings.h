// The decimal separator of the platform's regional settings, one file per platform.
#pragma once

#include <functional>
#include <string>

// Reads the regional settings as they stand now, and gives their separator: in UTF-8, empty when
// they give none. Where turning the settings into a separator takes long (a browser's number
// formats, the first time), that is done only when the separator is first asked for; the
// settings are still the ones read here.
std::function<std::string()> ReadDecimalSeparator();
