// Text across the widgetset's boundary: UTF-8 in the form library, UTF-16 in the wide-character
// Windows API. Used inside the Win32 widgetset and by the Windows programs.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
