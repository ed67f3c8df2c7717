// Text for a standard stream, given as UTF-8: a pipe or a file gets the bytes as they are; on
// Windows a console gets the characters themselves (UTF-16), which it shows whatever its code
// page, so that a repeated text in any script reads back as it was typed.
#pragma once

#include <cstdio>
#include <string_view>

// Writes text to stream (stdout or stderr). A failure shows on the stream's error flag, as with
// fwrite: a console that refuses the characters gets the bytes instead.
void WriteText(std::FILE* stream, std::string_view text);

// Whether WriteText has given standard output any text: closing a stream that never had any
// loses nothing, even when it was never open (as after `>&-`).
bool StandardOutputHadText();

// The reason (an errno) of the first write to standard output that failed, 0 while none failed:
// once the C library's buffer is full, a failure shows before the close.
int StandardOutputWriteError();
