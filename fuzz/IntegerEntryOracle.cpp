// The integer entry's accepted texts: blanks, then "$" and hexadecimal digits, or an optional
// sign and decimal digits, with the value in range.
#include "fuzz/IntegerEntryOracle.h"

#include <charconv>
#include <string_view>

namespace fuzz {

namespace {

// Predicts the outcome for a field text. ExpectedInteger strips blanks and the prefix, then leaves
// the remaining digits to DigitsValue; an empty optional means rejection. For a rejected text,
// ExpectedMessage picks the wording from a character count its caller supplies, and Utf8Characters
// gives a true count only for text that IsUtf8 accepts.
constexpr std::size_t kLongestQuotedText = 4065;

// The value of a run of digits without its leading zeros, when it has at most maxDigits.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, std::string_view alphabet,
                                         int base, std::size_t maxDigits) {
  if (digits.empty() || digits.find_first_not_of(alphabet) != std::string_view::npos) {
    return std::nullopt;
  }
  // Zeros go before the length is checked, so "000000000012" counts as two digits and passes a
  // limit of ten.
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string_view::npos) return 0;
  digits.remove_prefix(firstSignificant);
  // The limit keeps the value within 64 bits, at most 9999999999 or 0xFFFFFFFF, so from_chars
  // cannot overflow.
  if (digits.size() > maxDigits) return std::nullopt;
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return value;
}

}  // namespace

std::optional<std::int32_t> ExpectedInteger(const std::string& text) {
  std::string_view rest = text;
  // In an empty or all-blank text the search gives npos; min turns that into the whole size, and
  // DigitsValue rejects the empty rest.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  if (rest.starts_with('$')) {
    const auto value = DigitsValue(rest.substr(1), "0123456789abcdefABCDEF", 16, 8);
    if (!value) return std::nullopt;
    // The 32 bits are read as two's complement: $FFFFFFFF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
  }
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  const auto magnitude = DigitsValue(rest, "0123456789", 10, 10);
  // The bound ignores the sign, so "-2147483648" is rejected too and the negation below cannot
  // overflow.
  if (!magnitude || *magnitude > 2147483647) return std::nullopt;
  const auto value = static_cast<std::int32_t>(*magnitude);
  return negative ? -value : value;
}

std::string ExpectedMessage(const std::string& text, std::size_t characters) {
  // The fixed wording with both quotes takes 31 characters, and 4065 + 31 = 4096.
  if (characters > kLongestQuotedText) return "Format result longer than 4096 characters";
  return "'" + text + "' is not a valid integer value";
}

bool IsUtf8(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
      length = 1;
      codePoint = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07u;
    } else {
      return false;
    }
    if (at + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      codePoint = codePoint << 6 | (next & 0x3Fu);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused here; two-byte overlong forms already
    // fail because leads start at C2.
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return false;
    at += length;
  }
  return true;
}

std::size_t Utf8Characters(const std::string& text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

}  // namespace fuzz
