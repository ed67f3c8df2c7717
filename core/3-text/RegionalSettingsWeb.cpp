// The decimal separator in WebAssembly: that of the locale named by LC_ALL, LC_NUMERIC or LANG,
// as the C library would choose it, from the JavaScript engine's own locale data. Under node the
// variables are the process's; in a browser, emscripten names the page's language in LANG.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "core/3-text/RegionalSettings.h"

namespace {

// The name as POSIX takes it: the first of the variables that is set and not empty.
const char* LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return "";
}

// The separator that Intl gives for a POSIX locale name, as UTF-8 in memory the caller frees;
// null when there is none. The name de_DE.UTF-8@euro stands for the language tag de-DE. C and
// POSIX (or no name) are the C library's own locale, which has "." alone; a name that is no tag,
// or a language that Intl does not know, has none, rather than that of Intl's default language.
// clang-format off
EM_JS(char*, DecimalSeparatorOfLocale, (const char* name), {
  const language = UTF8ToString(name).split(/[.@]/)[0];
  if (language === "" || language === "C" || language === "POSIX") return 0;
  const tag = language.replace(/_/g, "-");
  let separator;
  try {
    if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) return 0;
    const parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    const decimal = parts.find(function(part) { return part.type === "decimal"; });
    if (!decimal) return 0;
    separator = decimal.value;
  } catch (error) {
    return 0;
  }
  const bytes = lengthBytesUTF8(separator) + 1;
  const memory = _malloc(bytes);
  stringToUTF8(separator, memory, bytes);
  return memory;
});
// clang-format on

}  // namespace

std::string RegionalDecimalSeparator() {
  const std::unique_ptr<char, decltype(&std::free)> separator(
      DecimalSeparatorOfLocale(LocaleName()), &std::free);
  return separator != nullptr ? std::string(separator.get()) : std::string();
}
