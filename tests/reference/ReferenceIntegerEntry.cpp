// Accepts blanks, then "$" and hexadecimal digits or an optional sign and decimal digits, up
// to the end of the text; the digits' value is taken as a big number and checked for range.
#include "tests/reference/ReferenceIntegerEntry.h"

#include <gmp.h>

#include <string_view>

namespace reference {

namespace {

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexadecimalDigits = "0123456789abcdefABCDEF";
constexpr std::size_t kLongestQuotedText = 4065;

bool AllOf(std::string_view text, std::string_view alphabet) {
  return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// A GMP integer that lives for one decision.
class BigInteger {
 public:
  BigInteger(std::string_view digits, int base) {
    mpz_init_set_str(value_, std::string(digits).c_str(), base);
  }
  ~BigInteger() { mpz_clear(value_); }
  BigInteger(const BigInteger&) = delete;
  BigInteger& operator=(const BigInteger&) = delete;

  bool AtMost(std::uint64_t limit) const {
    mpz_t bound;
    mpz_init_set_str(bound, std::to_string(limit).c_str(), 10);
    const bool atMost = mpz_cmp(value_, bound) <= 0;
    mpz_clear(bound);
    return atMost;
  }
  std::uint32_t Low32Bits() const { return static_cast<std::uint32_t>(mpz_get_ui(value_)); }

 private:
  mpz_t value_;
};

std::optional<std::int32_t> Hexadecimal(std::string_view digits) {
  if (!AllOf(digits, kHexadecimalDigits)) return std::nullopt;
  const BigInteger number(digits, 16);
  if (!number.AtMost(0xFFFFFFFFull)) return std::nullopt;
  return static_cast<std::int32_t>(number.Low32Bits());  // the two's complement pattern
}

std::optional<std::int32_t> Decimal(std::string_view signAndDigits) {
  const bool negative = signAndDigits.starts_with('-');
  const std::string_view digits =
      negative || signAndDigits.starts_with('+') ? signAndDigits.substr(1) : signAndDigits;
  if (!AllOf(digits, kDecimalDigits)) return std::nullopt;
  const BigInteger magnitude(digits, 10);
  if (!magnitude.AtMost(2147483647)) return std::nullopt;
  const auto value = static_cast<std::int32_t>(magnitude.Low32Bits());
  return negative ? -value : value;
}

std::optional<std::int32_t> Value(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(start);
  if (rest.starts_with('$')) return Hexadecimal(rest.substr(1));
  return Decimal(rest);
}

// Characters of a UTF-8 text: every byte that does not continue a multi-byte sequence.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

}  // namespace

IntegerEntry ReadInteger(const std::string& text) {
  IntegerEntry entry;
  entry.value = Value(text);
  if (entry.value) return entry;
  entry.message = CharacterCount(text) > kLongestQuotedText
                      ? "Format result longer than 4096 characters"
                      : "'" + text + "' is not a valid integer value";
  return entry;
}

}  // namespace reference
