// UTF-8 and UTF-16 by the system's own conversions; an ill-formed sequence becomes U+FFFD.
#include "platform/utf16/Utf16Text.h"

#include <windows.h>

// Converts in two calls each way: the first, given no buffer, returns the length needed, and the
// second fills a string of that size. Empty input returns early because the system calls treat a
// zero size as an error. Passing explicit sizes keeps terminators out of the result.
std::wstring Utf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), length);
  return result;
}

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
  return result;
}
