// The integer entry of the N and M fields.
#pragma once

#include <cstdint>
#include <string>

// The Integer that a field text (UTF-8) denotes; raises EConvertError for any other text.
std::int32_t IntegerFromText(const std::string& text);
