// The reference's integer entry accepts and rejects the documented field texts.
#include <gtest/gtest.h>

#include <optional>

#include "tests/reference/ReferenceIntegerEntry.h"

namespace reference {
namespace {

// Checks ReadInteger with two tables, each walked by one test. The first pairs a field text with
// the number it must give, or with nullopt where the text must be rejected. The second holds
// rejected texts and pins the exact error message for each. No row depends on another, so a new
// case is just a new row, and the row's name is what a failure prints to tell the cases apart.
struct EntryCase {
  const char* name;
  std::string text;
  std::optional<std::int32_t> value;
};

// Decimal and hexadecimal entries have different ranges. Decimal stops at 2147483647 on either
// side of zero, so -2147483648 is refused, whereas the digits after a dollar are a 32-bit pattern:
// $80000000 gives that very number, and $ffffff00 is 4294967040 - 4294967296 = -256. The limits
// apply to the number and not to the count of digits, so long runs of leading zeros still pass.
const EntryCase kEntryCases[] = {
    {"empty", "", std::nullopt},
    {"blanks alone", "   ", std::nullopt},
    {"plain", "42", 42},
    {"leading blanks", "  42", 42},
    {"trailing blank", "42 ", std::nullopt},
    {"inner blank", "1 2", std::nullopt},
    {"tab is no blank", "\t5", std::nullopt},
    {"plus", "+7", 7},
    {"minus", "-7", -7},
    {"leading zeros after a sign", "-007", -7},
    {"minus zero", "-0", 0},
    {"plus zero", "+0", 0},
    {"plus alone", "+", std::nullopt},
    {"minus alone", "-", std::nullopt},
    {"blank after the sign", "- 5", std::nullopt},
    {"two signs", "+-5", std::nullopt},
    {"two minus signs", "--5", std::nullopt},
    {"two plus signs", "++5", std::nullopt},
    {"many leading zeros", "0000000000002147483647", 2147483647},
    {"largest", "2147483647", 2147483647},
    {"one past the largest", "2147483648", std::nullopt},
    {"most negative decimal", "-2147483647", -2147483647},
    {"smallest Integer in decimal", "-2147483648", std::nullopt},
    {"2^32", "4294967296", std::nullopt},
    {"eleven digits", "99999999999", std::nullopt},
    {"hexadecimal", "$FF", 255},
    {"hexadecimal lower case", "$ff", 255},
    {"hexadecimal mixed case", "$fF", 255},
    {"hexadecimal after blanks", " $10", 16},
    {"hexadecimal largest", "$7FFFFFFF", 2147483647},
    {"hexadecimal smallest", "$80000000", -2147483648},
    {"hexadecimal minus one", "$FFFFFFFF", -1},
    {"hexadecimal leading zero", "$0FFFFFFFF", -1},
    {"hexadecimal -256", "$ffffff00", -256},
    {"hexadecimal 2^32", "$100000000", std::nullopt},
    {"dollar alone", "$", std::nullopt},
    {"not a hexadecimal digit", "$G", std::nullopt},
    {"blank after the dollar", "$ 10", std::nullopt},
    {"blank after hexadecimal digits", "$10 ", std::nullopt},
    {"minus before the dollar", "-$10", std::nullopt},
    {"plus before the dollar", "+$10", std::nullopt},
    {"decimal point", "1.5", std::nullopt},
    {"decimal comma", "1,5", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"trailing letter", "12a", std::nullopt},
    {"leading letter", "a12", std::nullopt},
    {"C hexadecimal", "0x10", std::nullopt},
    {"percent", "5%", std::nullopt},
    {"full-width digit", "\xEF\xBC\x95", std::nullopt},
    {"no-break space",
     "\xC2\xA0"
     "5",
     std::nullopt},
    {"long run of leading zeros", std::string(5000, '0') + "7", 7},
    {"long run of blanks", std::string(5000, ' ') + "-42", -42},
};

TEST(ReferenceIntegerEntry, Values) {
  for (const EntryCase& row : kEntryCases) {
    const IntegerEntry entry = ReadInteger(row.text);
    // Comparing the optionals covers acceptance and number at once: two empty ones are equal, and
    // an empty one never equals a number.
    EXPECT_EQ(entry.value, row.value) << row.name << ": '" << row.text << "'";
  }
}

struct MessageCase {
  const char* name;
  std::string text;
  std::string message;
};

// The fixed part of the message is 31 characters, two quotes and 29 of wording. 4065 quoted
// characters therefore give exactly 4096, and 4066 would give 4097, for which the other message is
// expected.
const MessageCase kMessageCases[] = {
    {"empty", "", "'' is not a valid integer value"},
    {"trailing letter", "12a", "'12a' is not a valid integer value"},
    {"percent kept", "5%", "'5%' is not a valid integer value"},
    {"percent conversion kept", "%s%d", "'%s%d' is not a valid integer value"},
    {"blanks kept", "  x ", "'  x ' is not a valid integer value"},
    {"4065 characters quoted", std::string(4065, 'x'),
     // Appended rather than "'" + std::string(...): GCC 12 at -O3 warns falsely (-Wrestrict).
     std::string("'").append(4065, 'x') + "' is not a valid integer value"},
    {"4066 characters", std::string(4066, 'x'), "Format result longer than 4096 characters"},
    {"4065 characters of two bytes each",
     [] {
       std::string text;
       // Two bytes make one character here, so the text has 8130 bytes but 4065 characters. That
       // it still gets the ordinary message shows that the limit counts characters.
       for (int i = 0; i < 4065; ++i) text += "\xC3\xA9";
       return text;
     }(),
     [] {
       std::string text;
       for (int i = 0; i < 4065; ++i) text += "\xC3\xA9";
       return "'" + text + "' is not a valid integer value";
     }()},
    {"4066 characters of two bytes each",
     [] {
       std::string text;
       for (int i = 0; i < 4066; ++i) text += "\xC3\xA9";
       return text;
     }(),
     "Format result longer than 4096 characters"},
};

TEST(ReferenceIntegerEntry, Messages) {
  for (const MessageCase& row : kMessageCases) {
    const IntegerEntry entry = ReadInteger(row.text);
    EXPECT_FALSE(entry.value.has_value()) << row.name;
    EXPECT_EQ(entry.message, row.message) << row.name;
  }
}

}  // namespace
}  // namespace reference
