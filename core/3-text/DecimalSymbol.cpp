// The decimal separator in force, and the one-character rule by which it is taken.
#include "core/3-text/DecimalSymbol.h"

#include "core/3-text/RegionalSettings.h"

namespace {

constexpr char kDefaultDecimalSymbol = '.';

char decimalSymbol = kDefaultDecimalSymbol;

}  // namespace

char DecimalSymbol() { return decimalSymbol; }

void ReadDecimalSymbol() {
  const std::string separator = RegionalDecimalSeparator();
  decimalSymbol = separator.size() == 1 ? separator[0] : kDefaultDecimalSymbol;
}
