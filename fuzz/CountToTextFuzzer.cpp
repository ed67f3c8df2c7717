// Fuzz target: every Extended value that arithmetic can produce has a count text of the right
// alphabet, length and layout, showing the value's number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/1-extended/ExtendedFormat.h"
#include "core/3-text/CountToText.h"
#include "core/3-text/DecimalSymbol.h"
#include "fuzz/CountTextShape.h"

namespace {

constexpr std::size_t kPatternBytes = 10;

// The first ten bytes are the 80-bit pattern as x86 keeps it (little-endian significand, then
// sign and exponent), made canonical: the integer bit is set exactly when the exponent field is
// not zero, as in every value that arithmetic produces.
Extended ValueFrom(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[kPatternBytes] = {};
  std::memcpy(bytes, data, std::min(size, kPatternBytes));
  std::uint64_t significand = 0;
  for (std::size_t k = 8; k-- > 0;) significand = significand << 8 | bytes[k];
  const auto signAndExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
  const std::uint16_t exponentField = ExtendedFormat::ExponentFieldOf(signAndExponent);
  constexpr std::uint64_t kIntegerBit = ExtendedFormat::kIntegerBit;
  significand = exponentField == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
  return Extended::FromFields(ExtendedFormat::SignOf(signAndExponent), exponentField, significand);
}

std::string Describe(const DecimalForm& form) {
  return std::string(form.negative ? "-" : "+") + "0." + form.digits + "E" +
         std::to_string(form.exponent);
}

[[noreturn]] void Fail(Extended x, const std::string& what) {
  std::fprintf(stderr, "CountToText(pattern %04X%016llX): %s\n",
               static_cast<unsigned>((x.Negative() ? 0x8000u : 0u) | x.ExponentField()),
               static_cast<unsigned long long>(x.Significand()), what.c_str());
  std::abort();
}

void CheckStages(Extended x) {
  const DecimalForm eighteen = EighteenDigits(x);
  if (eighteen.kind != DecimalForm::Kind::Number) return;
  const bool digitsOnly = eighteen.digits.find_first_not_of("0123456789") == std::string::npos;
  if (!digitsOnly || (eighteen.digits.size() != 0 && eighteen.digits.size() != 18)) {
    Fail(x, "stage 1 gave " + Describe(eighteen));
  }
  const DecimalForm shown = ShownDigits(eighteen);
  if (shown.digits.size() > 15 || (!shown.digits.empty() && shown.digits.back() == '0')) {
    Fail(x, "stage 2 gave " + Describe(shown));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Extended x = ValueFrom(data, size);
  CheckStages(x);
  const std::string text = CountToText(x);
  const std::string problem = fuzz::CountTextProblem(x, text, DecimalSymbol());
  if (!problem.empty()) Fail(x, "'" + text + "': " + problem);
  return 0;
}
