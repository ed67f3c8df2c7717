// The integer entry of the N and M fields: every accepted form, every rejection and its message.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/0-errors/Errors.h"
#include "core/3-text/IntegerFromText.h"
#include "tests/support/RowName.h"

namespace {

// Runs a table of texts through the integer reading in both its forms, the one that throws and the
// one that returns an optional. Each row holds a text with the value or the rejection expected for
// it, and the two parameterized tests below take every row of the five lists. The throwing form is
// reduced to one string, so that value and message are compared in the same way; the optional form
// is compared with the row's value directly. The rows share no state, so their order does not
// matter.
struct Entry {
  std::string name;
  std::string text;
  std::optional<std::int32_t> value;  // none: rejected
  std::string message;                // of the rejection; empty: the text quoted
};

// GoogleTest prints a parameter through this operator, so a failing row shows its name instead of
// a text that may be thousands of characters long.
std::ostream& operator<<(std::ostream& out, const Entry& row) { return out << row.name; }

Entry Accepted(std::string name, std::string text, std::int32_t value) {
  return {std::move(name), std::move(text), value, ""};
}

// Without a message the row expects the standard one, which quotes its text.
Entry Rejected(std::string name, std::string text, std::string message = "") {
  return {std::move(name), std::move(text), std::nullopt, std::move(message)};
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// What IntegerFromText gives: the value, or the message of its EConvertError.
std::string Outcome(const std::string& text) {
  // An exception of another type is not caught here, so it fails the test instead of passing for a
  // rejection.
  try {
    return "value " + std::to_string(IntegerFromText(text));
  } catch (const EConvertError& error) {
    return "rejected: " + error.Message();
  }
}

class IntegerFromTextTest : public testing::TestWithParam<Entry> {};

TEST_P(IntegerFromTextTest, AcceptsOrRejects) {
  const Entry& row = GetParam();
  std::string expected;
  // Asks whether a value is present, not whether it is nonzero: "-0" expects 0 and is still an
  // accepted row.
  if (row.value) {
    expected = "value " + std::to_string(*row.value);
  } else if (row.message.empty()) {
    expected = "rejected: '" + row.text + "' is not a valid integer value";
  } else {
    expected = "rejected: " + row.message;
  }
  EXPECT_EQ(Outcome(row.text), expected) << row.name;
}

// The reading without the error, for callers built without exceptions: the same values, none for
// every text rejected.
TEST_P(IntegerFromTextTest, ReadsTheSameWithoutTheError) {
  // An empty optional equals no number, so returning 0 for a rejected text fails here.
  EXPECT_EQ(TryIntegerFromText(GetParam().text), GetParam().value) << GetParam().name;
}

// The limit concerns the message, not the entry: 4066 characters that form a valid number are
// accepted. It counts characters, not bytes, so 4065 four-byte characters, 16260 bytes, are still
// quoted in full.
const char kTooLong[] = "Format result longer than 4096 characters";

// Blanks may lead but not trail or follow a sign, and one sign at most is taken. The no-break
// space is a literal of its own because a hexadecimal escape would take in the 5 after it.
const std::vector<Entry> kBlanksAndSigns = {
    Rejected("Empty", "", "'' is not a valid integer value"),
    Rejected("BlanksOnly", "   "),
    Accepted("Plain", "42", 42),
    Accepted("LeadingBlanks", "  42", 42),
    Rejected("TrailingBlank", "42 "),
    Rejected("InnerBlank", "1 2"),
    Rejected("TabIsNoBlank", "\t5"),
    Rejected("NoBreakSpaceIsNoBlank",
             "\xC2\xA0"
             "5"),
    Accepted("Plus", "+7", 7),
    Accepted("Minus", "-7", -7),
    Accepted("MinusLeadingZeros", "-007", -7),
    Accepted("MinusZero", "-0", 0),
    Accepted("PlusZero", "+0", 0),
    Rejected("PlusAlone", "+"),
    Rejected("MinusAlone", "-"),
    Rejected("BlankAfterSign", "- 5"),
    Rejected("PlusMinus", "+-5"),
    Rejected("MinusMinus", "--5"),
    Rejected("PlusPlus", "++5"),
};

// The digits are limited to 2147483647 before the sign applies, so -2147483648 is rejected
// although 32 bits can hold it. The larger values catch a check made after wrapping:
// 18446744073709551617 is 2^64 + 1 and would come out as 1. Leading zeros never count towards the
// limit.
const std::vector<Entry> kDecimalRange = {
    Accepted("ManyLeadingZeros", "0000000000002147483647", 2147483647),
    Accepted("LargestInteger", "2147483647", 2147483647),
    Rejected("PastLargestInteger", "2147483648"),
    Accepted("NegatedLargestInteger", "-2147483647", -2147483647),
    Rejected("SmallestIntegerInDecimal", "-2147483648"),
    Rejected("TwoToThe32", "4294967296"),
    Rejected("ElevenNines", "99999999999"),
    Rejected("TwentyDigitsThatWrapTo1", "18446744073709551617"),
    Accepted("LongRunOfZeros", Repeated("0", 5000) + "1", 1),
};

// Hexadecimal digits give a 32-bit pattern read as two's complement: $FFFFFFFF is -1 and $ffffff00
// is 256 below zero. The limit is on the value, not the number of digits, so $0FFFFFFFF passes
// with nine while $100000000 fails. No sign is taken, before or after the dollar.
const std::vector<Entry> kHexadecimal = {
    Accepted("HexUpper", "$FF", 255),
    Accepted("HexLower", "$ff", 255),
    Accepted("HexMixed", "$fF", 255),
    Accepted("HexAfterBlank", " $10", 16),
    Accepted("HexLargestInteger", "$7FFFFFFF", 2147483647),
    Accepted("HexSmallestInteger", "$80000000", -2147483647 - 1),
    Accepted("HexAllOnes", "$FFFFFFFF", -1),
    Accepted("HexLeadingZeroAllOnes", "$0FFFFFFFF", -1),
    Accepted("HexManyLeadingZeros", "$" + Repeated("0", 40) + "ffffff00", -256),
    Accepted("HexZero", "$0", 0),
    Rejected("HexTwoToThe32", "$100000000"),
    Rejected("DollarAlone", "$"),
    Rejected("HexNoDigit", "$G"),
    Rejected("HexBlankAfterDollar", "$ 10"),
    Rejected("HexTrailingBlank", "$10 "),
    Rejected("HexWithMinus", "-$10"),
    Rejected("HexWithPlus", "+$10"),
    Rejected("HexSignAfterDollar", "$-10"),
};

// Digits outside ASCII are rejected, and percent directives must reach the message unexpanded. The
// text with a NUL is built with its length, 3, since a plain literal would end at "4" and be
// accepted.
const std::vector<Entry> kOtherTexts = {
    Rejected("DecimalPoint", "1.5"),
    Rejected("DecimalComma", "1,5"),
    Rejected("Exponent", "1e3"),
    Rejected("TrailingLetter", "12a", "'12a' is not a valid integer value"),
    Rejected("LeadingLetter", "a12"),
    Rejected("CStyleHex", "0x10"),
    Rejected("PercentQuotedAsIs", "5%", "'5%' is not a valid integer value"),
    Rejected("FormatDirectivesQuotedAsIs", "%s%d%n%%", "'%s%d%n%%' is not a valid integer value"),
    Rejected("FullwidthDigits", "\xEF\xBC\x94\xEF\xBC\x92"),
    Rejected("ArabicIndicDigit", "\xD9\xA5"),
    Rejected("EuroSign", "42\xE2\x82\xAC"),
    Rejected("EmbeddedNul", std::string("4\0"
                                        "2",
                                        3)),
};

// The message may hold 4096 characters: the quote and the template take 31 of them.
const std::vector<Entry> kLongTexts = {
    Rejected("Rejected4065Characters", Repeated("x", 4065)),
    Rejected("Rejected4066Characters", Repeated("x", 4066), kTooLong),
    Rejected("RejectedBlanks4066", Repeated(" ", 4066), kTooLong),
    Rejected("Rejected4065TwoByteCharacters", Repeated("\xC3\xA9", 4065)),
    Rejected("Rejected4066TwoByteCharacters", Repeated("\xC3\xA9", 4066), kTooLong),
    Rejected("Rejected4065FourByteCharacters", Repeated("\xF0\x9F\x98\x80", 4065)),
    Accepted("Accepted4066Characters", Repeated(" ", 4000) + Repeated("0", 64) + "12", 12),
};

// A list runs only through a line like this one; rows in a new list without it would be skipped
// while the other lists still pass.
INSTANTIATE_TEST_SUITE_P(BlanksAndSigns, IntegerFromTextTest, testing::ValuesIn(kBlanksAndSigns),
                         RowName());
INSTANTIATE_TEST_SUITE_P(DecimalRange, IntegerFromTextTest, testing::ValuesIn(kDecimalRange),
                         RowName());
INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerFromTextTest, testing::ValuesIn(kHexadecimal),
                         RowName());
INSTANTIATE_TEST_SUITE_P(OtherTexts, IntegerFromTextTest, testing::ValuesIn(kOtherTexts),
                         RowName());
INSTANTIATE_TEST_SUITE_P(LongTexts, IntegerFromTextTest, testing::ValuesIn(kLongTexts), RowName());

}  // namespace
