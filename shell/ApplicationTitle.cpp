// ApplicationTitle from the executable's file name.
#include "shell/ApplicationTitle.h"

#include <locale.h>
#include <unistd.h>

#include <climits>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace {

// Lower case by the character rules of UTF-8 (the C library's C.UTF-8), whatever the
// process's own locale is; ASCII alone where that locale is missing.
locale_t CaseRules() {
  static const locale_t rules = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return utf8 != nullptr ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return rules;
}

// Every character after the first in lower case; bytes that form no character stay as they are.
std::string LowerCaseAfterFirst(std::string_view name) {
  const locale_t previous = uselocale(CaseRules());
  std::string result;
  std::mbstate_t in{};
  std::mbstate_t out{};
  std::size_t position = 0;
  while (position < name.size()) {
    wchar_t character = 0;
    const std::size_t length =
        std::mbrtowc(&character, name.data() + position, name.size() - position, &in);
    if (length == 0 || length > name.size() - position) {
      result += name[position];  // no character: an invalid byte or a cut sequence
      ++position;
      in = {};
      continue;
    }
    char bytes[MB_LEN_MAX];
    const std::size_t written =
        position == 0 ? std::size_t(-1) : std::wcrtomb(bytes, std::towlower(character), &out);
    if (written == std::size_t(-1)) {
      result.append(name.substr(position, length));
    } else {
      result.append(bytes, written);
    }
    position += length;
  }
  uselocale(previous);
  return result;
}

}  // namespace

std::string ApplicationTitleFromPath(std::string_view path) {
  std::string_view name = path;
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  return LowerCaseAfterFirst(name);
}

#ifndef __EMSCRIPTEN__
// The browser has no executable: the page's own path stands in (web/ExecutablePathWeb.cpp).
std::string ExecutablePath() {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
    return {};
  }
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}
#endif
