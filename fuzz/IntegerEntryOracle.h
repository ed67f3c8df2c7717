// What the integer entry must make of a field text, worked out the simplest way: the digits
// are cut out of the text and read with std::from_chars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// The Integer that the text denotes, or nothing when it must be rejected.
std::optional<std::int32_t> ExpectedInteger(const std::string& text);

// The rejection message for a text whose characters are counted as given.
std::string ExpectedMessage(const std::string& text, std::size_t characters);

// Whether the bytes are well-formed UTF-8, and how many characters they then hold.
bool IsUtf8(const std::string& text);
std::size_t Utf8Characters(const std::string& text);

}  // namespace fuzz
