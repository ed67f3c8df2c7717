// The decimal separator in force, and the one-character rule by which it is taken.
#include "core/3-text/DecimalSymbol.h"

#include <utility>

#include "core/3-text/RegionalSettings.h"

namespace {

constexpr char kDefaultDecimalSymbol = '.';

char decimalSymbol = kDefaultDecimalSymbol;

// The separator of the settings read last, until it is first asked for.
std::function<std::string()> unreadSeparator;

}  // namespace

char DecimalSymbol() {
  if (unreadSeparator) {
    const std::string separator = std::exchange(unreadSeparator, nullptr)();
    decimalSymbol = separator.size() == 1 ? separator[0] : kDefaultDecimalSymbol;
  }
  return decimalSymbol;
}

void ReadDecimalSymbol() { unreadSeparator = ReadDecimalSeparator(); }
