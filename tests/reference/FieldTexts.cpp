// The field texts of the differential tests, grouped by what they exercise.
#include "tests/reference/FieldTexts.h"

#include <array>
#include <random>
#include <string_view>

namespace reference {

namespace {

// Generates strings that resemble integer entries, from well formed to hopeless, in four ways.
// BoundaryTexts crosses fixed numbers with blanks, signs and zeros and uses no randomness.
// AssembledTexts follows the order of an entry (blanks, sign, "$", zeros, digits, tail) and spoils
// some parts, while ScrambledTexts strings pieces together with no order at all. LongTexts varies
// the length around one limit. The random ones seed their own generator, so their texts do not
// depend on which function runs first; an extra draw inside a loop changes the texts after it.
std::string_view Pick(std::mt19937_64& random, std::initializer_list<std::string_view> choices) {
  return choices.begin()[random() % choices.size()];
}

// Counts pieces, not bytes: a two-byte piece repeated 10 times gives 20 bytes.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

// A character listed more than once in the alphabet is drawn more often. The alphabet must not be
// empty, as its size is the divisor, but a count of 0 is fine and gives an empty string.
std::string Digits(std::mt19937_64& random, std::string_view alphabet, std::size_t count) {
  std::string digits;
  for (std::size_t k = 0; k < count; ++k) digits += alphabet[random() % alphabet.size()];
  return digits;
}

}  // namespace

std::vector<std::string> BoundaryTexts() {
  // The numbers sit on both sides of the 32-bit limits: 2147483647 and 2147483648, 4294967295 and
  // 4294967296, $FFFFFFFF and $100000000. The 28 numbers, with three choices each of blanks, sign
  // and zeros, and with or without a trailing blank, make 28 * 27 * 2 = 1512 texts.
  const std::string_view numbers[] = {
      "0",          "1",          "9",          "2147483646", "2147483647",        "2147483648",
      "2147483649", "4294967295", "4294967296", "9999999999", "10000000000",       "99999999999",
      "$0",         "$1",         "$7FFFFFFF",  "$80000000",  "$7fffffff",         "$ffffffff",
      "$FFFFFFFF",  "$100000000", "$FFFFFFFFF", "$0FFFFFFFF", "$00000000FFFFFFFF", "$ffffff00",
      "$8",         "$F",         "$f0000000",  "$123456789",
  };
  std::vector<std::string> texts;
  for (const std::string_view number : numbers) {
    for (const std::string_view blanks : {"", " ", "   "}) {
      for (const std::string_view sign : {"", "+", "-"}) {
        for (const std::string_view zeros : {"", "0", "00000000000"}) {
          std::string text = std::string(blanks) + std::string(sign);
          // Leading zeros go after "$" in the hexadecimal form.
          if (number.starts_with('$')) {
            // The sign stands before the "$" and the zeros behind it: one blank, "-", "0" and "$8"
            // give " -$08".
            text.append("$").append(zeros).append(number.substr(1));
          } else {
            text += std::string(zeros) + std::string(number);
          }
          texts.push_back(text);
          texts.push_back(text + " ");
        }
      }
    }
  }
  return texts;
}

std::vector<std::string> AssembledTexts() {
  std::mt19937_64 random(4066);
  std::vector<std::string> texts;
  for (int k = 0; k < 40000; ++k) {
    std::string text;
    // One text in three draws a count of 0 to 3, so about a quarter of the texts really start with
    // blanks.
    const std::size_t blanks = random() % 3 == 0 ? random() % 4 : 0;
    text.append(blanks, ' ');
    // This piece lands between the blanks and the sign, where it spoils an otherwise good number.
    if (random() % 16 == 0) text += Pick(random, {"\t", "\xC2\xA0", "x", "%", "0x"});
    const bool hexadecimal = random() % 3 == 0;
    if (random() % 3 == 0) text += Pick(random, {"+", "-", "+-", "--", "++", "- ", "+ "});
    // Repeating "$" weights the choice: three picks in five give the plain prefix, the others a
    // blank behind it or a doubled one.
    if (hexadecimal) text += Pick(random, {"$", "$", "$", "$ ", "$$"});
    text.append(random() % 4 == 0 ? random() % 12 : 0, '0');
    // From 0 to 11 digits, enough to pass the ten of 2147483647 and the eight of $FFFFFFFF. With 0
    // the text may stop after its sign or "$", or be empty altogether.
    const std::size_t count = random() % 12;
    text += Digits(random, hexadecimal ? "0123456789abcdefABCDEF" : "0123456789", count);
    if (random() % 5 == 0) {
      text += Pick(random, {" ", "a", "g", "G", ".", ".5", ",5", "e3", "%", "%s", "%d", "\t",
                            "\xC3\xA9", "\xE2\x82\xAC", "\xEF\xBC\x95", "+", "-", "$"});
    }
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> LongTexts() {
  std::vector<std::string> texts;
  // The texts in this loop come out at exactly this many characters: the padding is shortened by
  // the length of the ending, such as 11 for "2147483648x". Keep that when adding one, or it will
  // cross the limit at another length than its neighbours.
  for (std::size_t length = 4060; length <= 4070; ++length) {
    texts.push_back(std::string(length - 1, '0') + "7");   // valid: leading zeros
    texts.push_back(std::string(length - 2, ' ') + "42");  // valid: leading blanks
    // Built by appending: "$" + std::string(...) makes GCC 12 at -O3 warn falsely (-Wrestrict).
    texts.push_back(std::string("$").append(length - 3, '0') + "ff");  // valid hexadecimal
    texts.push_back(std::string(length, 'x'));
    texts.push_back(std::string(length - 1, '0') + "x");
    texts.push_back(std::string(length - 2, '0') + "1 ");
    texts.push_back(std::string(length - 11, '0') + "2147483648x");
    texts.push_back(std::string(length - 10, '0') + "2147483648");  // out of range
    texts.push_back(std::string(length - 1, ' ') + "%");
    // Two characters per piece, so an odd length needs one more: 4061 gives 2030 pairs and a
    // single "%".
    texts.push_back(Repeat("%s", length / 2) + (length % 2 == 1 ? "%" : ""));
    // Characters of two, three and four bytes: the limit counts characters.
    texts.push_back(Repeat("\xC3\xA9", length));
    // At length 4060 this is 1 + 4059 * 3 = 12178 bytes, so a limit applied to bytes would show up
    // as a difference.
    texts.push_back(std::string("1").append(Repeat("\xE2\x82\xAC", length - 1)));
    texts.push_back(Repeat("\xF0\x9F\x98\x80", length - 1) + "5");
    texts.push_back(Repeat("7", length - 1) + "\xC3\xA9");
  }
  return texts;
}

std::vector<std::string> ScrambledTexts() {
  // The blank and "0" are listed twice to be drawn twice as often. The size must match the list:
  // with fewer entries than 30 the rest would silently be empty pieces. The percent pieces are
  // there because the error message quotes the entry, and a text mistaken for a format would come
  // out altered.
  static constexpr std::array<std::string_view, 30> kAlphabet = {" ",
                                                                 " ",
                                                                 "0",
                                                                 "0",
                                                                 "1",
                                                                 "2",
                                                                 "5",
                                                                 "7",
                                                                 "9",
                                                                 "+",
                                                                 "-",
                                                                 "$",
                                                                 "a",
                                                                 "F",
                                                                 "f",
                                                                 "x",
                                                                 "%",
                                                                 "%s",
                                                                 "%d",
                                                                 "%%",
                                                                 "'",
                                                                 "\t",
                                                                 ".",
                                                                 ",",
                                                                 "e",
                                                                 "\xC3\xA9",
                                                                 "\xE2\x82\xAC",
                                                                 "\xF0\x9F\x98\x80",
                                                                 "\xEF\xBC\x91",
                                                                 "\xC2\xA0"};
  std::mt19937_64 random(1332);
  std::vector<std::string> texts;
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    // Up to 8 pieces, not characters: "%s" counts as one. About one text in nine has none and is
    // empty.
    const std::size_t count = random() % 9;
    for (std::size_t c = 0; c < count; ++c) text += kAlphabet[random() % kAlphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

}  // namespace reference
