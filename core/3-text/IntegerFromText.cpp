// The integer entry of the N and M fields: blanks, an optional sign and decimal digits, or "$"
// and hexadecimal digits; anything else is rejected with the field text quoted.
#include "core/3-text/IntegerFromText.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/0-errors/Errors.h"

namespace {

constexpr std::uint64_t kLargestMagnitude = 2147483647;
constexpr std::size_t kHexDigitsOfAnInteger = 8;

// The quoted text would make the message longer than the 4096 characters it may have.
constexpr std::size_t kLongestQuotableText = 4065;

// Counts the characters of a UTF-8 text: every byte that does not continue a character.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

[[noreturn]] void Reject(const std::string& text) {
  if (CharacterCount(text) > kLongestQuotableText) {
    throw EConvertError("Format result longer than 4096 characters");
  }
  // Built by concatenation: a percent sign in the text is just a character.
  throw EConvertError("'" + text + "' is not a valid integer value");
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint32_t> HexDigitValue(char c) {
  if (IsDecimalDigit(c)) {
    return static_cast<std::uint32_t>(c - '0');
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<std::uint32_t>(c - 'A' + 10);
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<std::uint32_t>(c - 'a' + 10);
  }
  return std::nullopt;
}

// The digits after "$": the 32-bit pattern they denote, if they are all hexadecimal and the
// number is below 2^32.
std::optional<std::int32_t> HexadecimalValue(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  std::uint32_t pattern = 0;
  std::size_t significantDigits = 0;
  for (std::size_t position = 0; position < digits.size(); ++position) {
    const std::optional<std::uint32_t> value = HexDigitValue(digits[position]);
    if (!value) {
      return std::nullopt;
    }
    if (position >= firstSignificant && ++significantDigits > kHexDigitsOfAnInteger) {
      return std::nullopt;
    }
    pattern = pattern * 16 + *value;
  }
  return static_cast<std::int32_t>(pattern);
}

// An optional sign followed at once by decimal digits, of magnitude at most 2147483647.
std::optional<std::int32_t> DecimalValue(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDecimalDigit(c)) {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > kLargestMagnitude) {
      return std::nullopt;
    }
  }
  const auto value = static_cast<std::int32_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> TryIntegerFromText(const std::string& text) {
  std::string_view rest = text;
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return !rest.empty() && rest.front() == '$' ? HexadecimalValue(rest.substr(1))
                                              : DecimalValue(rest);
}

std::int32_t IntegerFromText(const std::string& text) {
  const std::optional<std::int32_t> value = TryIntegerFromText(text);
  if (!value) {
    Reject(text);
  }
  return *value;
}
