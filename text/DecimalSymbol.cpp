// The decimal separator, read from LC_NUMERIC of the environment without touching the
// process's global locale (the window toolkit owns that).
#include "text/DecimalSymbol.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace {

constexpr char kDefaultDecimalSymbol = '.';

char decimalSymbol = kDefaultDecimalSymbol;

// The radix character of the environment's LC_NUMERIC when it is exactly one byte.
char RadixOfEnvironment() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (numeric == nullptr) {
    return kDefaultDecimalSymbol;
  }
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  const char symbol =
      radix != nullptr && std::strlen(radix) == 1 ? radix[0] : kDefaultDecimalSymbol;
  freelocale(numeric);
  return symbol;
}

}  // namespace

char DecimalSymbol() { return decimalSymbol; }

void ReadDecimalSymbol() { decimalSymbol = RadixOfEnvironment(); }
