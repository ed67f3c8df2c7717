// The integer entry of the N and M fields, decided from the shape of the whole text and
// valued with GMP big numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace reference {

struct IntegerEntry {
  std::optional<std::int32_t> value;  // empty when the text is rejected
  std::string message;                // the rejection's message
};

IntegerEntry ReadInteger(const std::string& text);

}  // namespace reference
