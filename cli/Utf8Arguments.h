// The command line as UTF-8 texts on Windows, which hands a program its arguments in UTF-16: read
// through the ANSI code page instead, é would become another byte and a digit of another script
// a "?" or a plain ASCII digit.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> Utf8Arguments(int argc, const wchar_t* const argv[]);
