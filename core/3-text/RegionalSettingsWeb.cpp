// The decimal separator in WebAssembly, from the JavaScript engine's own locale data: in a
// browser, that of the page's language; elsewhere (under node), that of the locale named by
// LC_ALL, LC_NUMERIC or LANG, as the C library would choose it. The language is read at once;
// its separator is worked out when first asked for, since a browser prepares its number formats
// only on their first use, which would otherwise hold up the page's start.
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

// The language tag of the settings, or of the POSIX locale name given, as UTF-8 in memory the
// caller frees; null when there is none. In a browser the page's language is read afresh each
// time, since it can change while the page is open. Elsewhere the POSIX name de_DE.UTF-8@euro
// stands for the language tag de-DE; C and POSIX (or no name) are the C library's own locale,
// which has "." alone.
// clang-format off
EM_JS(char*, LanguageTagOfLocale, (const char* name), {
  let tag;
  if (typeof window === "object" && navigator.language) {
    tag = navigator.language;
  } else {
    const language = UTF8ToString(name).split(/[.@]/)[0];
    if (language === "" || language === "C" || language === "POSIX") return 0;
    tag = language.replace(/_/g, "-");
  }
  const bytes = lengthBytesUTF8(tag) + 1;
  const memory = _malloc(bytes);
  stringToUTF8(tag, memory, bytes);
  return memory;
});

// The separator that Intl gives for the tag, as UTF-8 in memory the caller frees; null when
// there is none. A tag that is none, or a language that Intl does not know, has none, rather
// than that of Intl's default language.
EM_JS(char*, DecimalSeparatorOfLanguage, (const char* tag), {
  let separator;
  try {
    const language = UTF8ToString(tag);
    if (Intl.NumberFormat.supportedLocalesOf([language]).length === 0) return 0;
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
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

std::string Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned != nullptr ? std::string(owned.get()) : std::string();
}

}  // namespace

std::function<std::string()> ReadDecimalSeparator() {
  return [tag = Taken(LanguageTagOfLocale(LocaleName()))] {
    return tag.empty() ? std::string() : Taken(DecimalSeparatorOfLanguage(tag.c_str()));
  };
}
