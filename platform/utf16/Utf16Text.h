// Text across the boundary of the Windows API: UTF-8 in the program, UTF-16 in the wide-character
// Windows API. Used by the Win32 widgetset, the Windows shell and the Windows command.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
