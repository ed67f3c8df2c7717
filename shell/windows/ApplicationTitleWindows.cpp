// ApplicationTitle from the executable's file name, by Windows' rules: a path ends at "\", "/" or
// a drive letter's ":", and case follows the system's Unicode tables.
#include <windows.h>

#include <string>

#include "platform/utf16/Utf16Text.h"
#include "shell/ApplicationTitle.h"

std::string ApplicationTitleFromPath(std::string_view path) {
  std::wstring name = Utf16(path);
  if (const std::size_t end = name.find_last_of(L"\\/:"); end != std::wstring::npos) {
    name.erase(0, end + 1);
  }
  if (const std::size_t dot = name.find(L'.'); dot != std::wstring::npos) {
    name.resize(dot);
  }
  // A character beyond the Basic Multilingual Plane takes two UTF-16 units.
  const std::size_t first =
      name.size() > 1 && IS_HIGH_SURROGATE(name[0]) && IS_LOW_SURROGATE(name[1]) ? 2 : 1;
  if (name.size() > first) {
    CharLowerBuffW(name.data() + first, static_cast<DWORD>(name.size() - first));
  }
  return Utf8(name);
}

std::string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return Utf8(buffer);
    }
    buffer.resize(buffer.size() * 2);  // cut short: a longer path than the buffer held
  }
}
