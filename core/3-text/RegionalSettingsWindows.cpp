// The decimal separator of the user's regional settings on Windows.
#include <windows.h>

#include "core/3-text/RegionalSettings.h"

namespace {

std::string UserDecimalSeparator() {
  // LOCALE_SDECIMAL holds at most three characters and the terminating zero.
  wchar_t separator[4] = {};
  const int length =
      GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator / 2);
  if (length <= 0) {
    return {};
  }
  char utf8[16] = {};
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, separator, -1, utf8, sizeof utf8, nullptr, nullptr);
  return bytes > 1 ? std::string(utf8, static_cast<std::size_t>(bytes - 1)) : std::string();
}

}  // namespace

std::function<std::string()> ReadDecimalSeparator() {
  return [separator = UserDecimalSeparator()] { return separator; };
}
