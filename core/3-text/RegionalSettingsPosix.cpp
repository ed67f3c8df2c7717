// The decimal separator of LC_NUMERIC from the environment, read without touching the process's
// global locale (the window toolkit owns that).
#include <langinfo.h>
#include <locale.h>

#include "core/3-text/RegionalSettings.h"

std::function<std::string()> ReadDecimalSeparator() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (numeric == nullptr) {
    return [] { return std::string(); };
  }
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  std::string separator = radix != nullptr ? radix : "";
  freelocale(numeric);
  return [separator] { return separator; };
}
