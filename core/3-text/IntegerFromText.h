// The integer entry of the N and M fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The Integer that a field text (UTF-8) denotes; raises EConvertError for any other text.
std::int32_t IntegerFromText(const std::string& text);
// The same reading without the error: none for a text that IntegerFromText rejects. For callers
// built without exceptions (the page's worker).
std::optional<std::int32_t> TryIntegerFromText(const std::string& text);
