// The decimal separator of the platform's regional settings, one file per platform.
#pragma once

#include <string>

// The separator as the platform gives it, in UTF-8; empty when it gives none.
std::string RegionalDecimalSeparator();
