// The command line as UTF-8 texts on Windows.
#include "cli/Utf8Arguments.h"

#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text) {
  // An unpaired surrogate becomes U+FFFD, as the conversion's default.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) {
    return {};
  }
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const argv[]) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int index = 0; index < argc; ++index) {
    arguments.push_back(Utf8(argv[index]));
  }
  return arguments;
}
