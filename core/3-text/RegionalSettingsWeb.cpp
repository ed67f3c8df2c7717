// The decimal separator in WebAssembly, from the JavaScript engine's own locale data: in a
// browser, that of the page's language; elsewhere (under node), that of the locale named by
// LC_ALL, LC_NUMERIC or LANG, as the C library would choose it.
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

// The separator that Intl gives, as UTF-8 in memory the caller frees; null when there is none.
// In a browser the page's language is read afresh each time, since it can change while the page
// is open. Elsewhere the POSIX name de_DE.UTF-8@euro stands for the language tag de-DE; C and
// POSIX (or no name) are the C library's own locale, which has "." alone. A name that is no tag,
// or a language that Intl does not know, has none, rather than that of Intl's default language.
// clang-format off
EM_JS(char*, DecimalSeparatorOfLocale, (const char* name), {
  let tag;
  if (typeof window === "object" && navigator.language) {
    tag = navigator.language;
  } else {
    const language = UTF8ToString(name).split(/[.@]/)[0];
    if (language === "" || language === "C" || language === "POSIX") return 0;
    tag = language.replace(/_/g, "-");
  }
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
