// UTF-8 decoding and encoding by the standard's rules: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
#include "formlib/null/Utf8Characters.h"

#include <utility>

namespace {

// Converts between UTF-8 bytes and whole characters. CharactersOf walks the bytes, asking DecodeAt
// for one character and its length at a time; Utf8Of picks the shortest encoding by the
// character's size. Decoding never fails: an ill-formed byte yields this replacement and the walk
// goes on at the next byte.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at utf8[at], and how many bytes it takes (one for an ill-formed one).
std::pair<char32_t, std::size_t> DecodeAt(std::string_view utf8, std::size_t at) {
  // Unsigned, because a plain char may be negative and would then pass as ASCII.
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a character.
    return {kReplacement, 1};
  }
  // Checked before the loop, which would otherwise read past the end of a truncated sequence.
  if (at + length > utf8.size()) return {kReplacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(utf8[at + i]);
    if (!IsContinuation(byte)) return {kReplacement, 1};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach, so they are refused.
  if (value < smallest || value > 0x10FFFF || surrogate) return {kReplacement, 1};
  return {value, length};
}

}  // namespace

std::u32string CharactersOf(std::string_view utf8) {
  std::u32string characters;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [character, length] = DecodeAt(utf8, at);
    characters.push_back(character);
    // The length is at least one, so the loop ends. A trailing E2 82 gives two replacements, one
    // for each byte.
    at += length;
  }
  return characters;
}

std::string Utf8Of(std::u32string_view characters) {
  std::string utf8;
  for (char32_t c : characters) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 becomes C3 A9: the top bits go into the lead byte, the low six into the
      // continuation.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}
