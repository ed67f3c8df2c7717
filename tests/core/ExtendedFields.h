// The three fields of an 80-bit value, read from either Extended type, as the tests of the
// software Extended against the x87 compare and print them.
#pragma once

#include <compare>
#include <cstdint>
#include <cstdio>
#include <string>

struct Fields {
  bool negative;
  std::uint16_t exponentField;
  std::uint64_t significand;

  friend bool operator==(const Fields&, const Fields&) = default;
};

inline std::string Hex(const Fields& x) {
  char text[32];
  std::snprintf(text, sizeof text, "%c%04X:%016llX", x.negative ? '-' : '+', x.exponentField,
                static_cast<unsigned long long>(x.significand));
  return text;
}

template <class Type>
Fields FieldsOf(Type x) {
  return {x.Negative(), x.ExponentField(), x.Significand()};
}

template <class Type>
Type FromFieldsOf(const Fields& x) {
  return Type::FromFields(x.negative, x.exponentField, x.significand);
}

// A comparison's outcome written into the exponent field: 1 less, 2 greater, 3 equivalent,
// 4 none.
inline Fields OrderingFields(std::partial_ordering order) {
  const std::uint16_t code = order == std::partial_ordering::less         ? 1
                             : order == std::partial_ordering::greater    ? 2
                             : order == std::partial_ordering::equivalent ? 3
                                                                          : 4;
  return Fields{false, code, 0};
}
