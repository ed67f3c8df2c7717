// The command line as UTF-8 texts on Windows.
#include "cli/Utf8Arguments.h"

#include "platform/utf16/Utf16Text.h"

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const argv[]) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int index = 0; index < argc; ++index) {
    arguments.push_back(Utf8(argv[index]));
  }
  return arguments;
}
