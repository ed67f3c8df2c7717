// The decimal separator in WebAssembly: in a browser, that of the page's language; under node,
// that of the locale named by LC_ALL, LC_NUMERIC or LANG, as the C library would choose it.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "core/3-text/RegionalSettings.h"

namespace {

// The separator that Intl gives for the language tag, as UTF-8 in memory the caller frees;
// null when there is none. A POSIX name such as de_DE.UTF-8@euro becomes the tag de-DE, and
// C and POSIX (or nothing) stand for the C library's "." alone.
// clang-format off
EM_JS(char*, DecimalSeparatorOfEnvironment, (), {
  let tag;
  if (typeof navigator !== "undefined" && navigator.language) {
    tag = navigator.language;
  } else if (typeof process !== "undefined" && process.env) {
    const env = process.env;
    const name = env.LC_ALL || env.LC_NUMERIC || env.LANG || "";
    const language = name.split(/[.@]/)[0];
    if (language === "" || language === "C" || language === "POSIX") return 0;
    tag = language.replace(/_/g, "-");
  } else {
    return 0;
  }
  let separator;
  try {
    const parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    const decimal = parts.find(function(part) { return part.type === "decimal"; });
    separator = decimal ? decimal.value : "";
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
  const std::unique_ptr<char, decltype(&std::free)> separator(DecimalSeparatorOfEnvironment(),
                                                              &std::free);
  return separator != nullptr ? std::string(separator.get()) : std::string();
}
