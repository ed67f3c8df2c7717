// ApplicationTitle: the program's title, derived from the executable's own file name.
#pragma once

#include <string>
#include <string_view>

// What follows the last "/" of path (on Windows also "\\" or a drive letter's ":"), cut at its
// first ".", with every character after the first in lower case: /opt/COUNT.EXE gives Count,
// my.first.tool.exe gives my. Paths are UTF-8.
std::string ApplicationTitleFromPath(std::string_view path);

// The full path of the running executable (/proc/self/exe, or the module's own on Windows); empty
// when it cannot be read.
std::string ExecutablePath();
