// Runs a console program in this console and reads back, from the console's own screen, what it
// wrote there: the characters themselves, as a user would see them.
//   console-reader OUTPUT PROGRAM [ARGUMENT]...
// OUTPUT gets the rows written, as UTF-8, one line per row without its trailing blanks; the exit
// code is the program's, or 125 when this one cannot run it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/utf16/Utf16Text.h"

namespace {

constexpr int kCannotRun = 125;

// The argument quoted for the child's command line, as its C runtime splits it again.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += character;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

COORD Cursor(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console, &info);
  return info.dwCursorPosition;
}

// The rows from the start up to the cursor, each without its trailing blanks.
std::wstring RowsWritten(HANDLE console, COORD start, COORD end) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console, &info);
  const SHORT width = info.dwSize.X;
  std::wstring rows;
  for (SHORT row = start.Y; row <= end.Y; ++row) {
    std::wstring cells(static_cast<std::size_t>(width), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, cells.data(), static_cast<DWORD>(width), COORD{0, row},
                                &read);
    cells.resize(read);
    cells.erase(cells.find_last_not_of(L' ') + 1);
    if (row < end.Y || !cells.empty()) rows += cells + L"\n";
  }
  return rows;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: console-reader OUTPUT PROGRAM [ARGUMENT]...\n", stderr);
    return kCannotRun;
  }
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return kCannotRun;
  std::wstring commandLine = Quoted(argv[2]);
  for (int index = 3; index < argc; ++index) commandLine += L" " + Quoted(argv[index]);

  const COORD start = Cursor(console);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process) == FALSE) {
    return kCannotRun;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = kCannotRun;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  const std::string rows = Utf8(RowsWritten(console, start, Cursor(console)));
  std::FILE* output = _wfopen(argv[1], L"wb");
  if (output == nullptr) return kCannotRun;
  std::fwrite(rows.data(), 1, rows.size(), output);
  std::fclose(output);
  return static_cast<int>(exitCode);
}
