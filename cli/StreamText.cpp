// WriteText: the bytes through the C library, or the characters to a Windows console.
#include "cli/StreamText.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/utf16/Utf16Text.h"
#endif

namespace {

bool standardOutputHadText = false;
int standardOutputWriteError = 0;

#ifdef _WIN32
// The console behind stream, or null for a pipe, a file or no stream at all.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == FALSE) {
    return nullptr;
  }
  return handle;
}

// Older consoles take a limited number of characters per call.
constexpr std::size_t kConsoleChunk = 8192;

// Whether the console took the whole text; a pair of surrogates is never split between calls.
bool WriteToConsole(HANDLE console, std::string_view text) {
  const std::wstring characters = Utf16(text);
  std::size_t done = 0;
  while (done < characters.size()) {
    std::size_t chunk = std::min(kConsoleChunk, characters.size() - done);
    if (done + chunk < characters.size() && IS_HIGH_SURROGATE(characters[done + chunk - 1])) {
      --chunk;
    }
    DWORD written = 0;
    if (WriteConsoleW(console, characters.data() + done, static_cast<DWORD>(chunk), &written,
                      nullptr) == FALSE ||
        written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}
#endif

}  // namespace

void WriteText(std::FILE* stream, std::string_view text) {
  if (stream == stdout && !text.empty()) {
    standardOutputHadText = true;
  }
#ifdef _WIN32
  if (HANDLE console = ConsoleOf(stream)) {
    std::fflush(stream);  // whatever the C library holds comes first
    if (WriteToConsole(console, text)) return;
  }
#endif
  std::fwrite(text.data(), 1, text.size(), stream);
  if (stream == stdout && standardOutputWriteError == 0 && std::ferror(stream) != 0) {
    standardOutputWriteError = errno;
  }
}

bool StandardOutputHadText() { return standardOutputHadText; }

int StandardOutputWriteError() { return standardOutputWriteError; }
