// The desktop's clipboard.
#include "formlib/win32/Clipboard.h"

#include <cstring>
#include <stdexcept>

namespace {

// Another program may hold the clipboard for a moment: so many tries, this far apart.
constexpr int kTries = 10;
constexpr DWORD kRetryMilliseconds = 10;

bool OpenClipboardSoon(HWND owner) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(kRetryMilliseconds);
  }
  return false;
}

}  // namespace

void PutOnClipboard(HWND owner, const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  void* locked = memory != nullptr ? GlobalLock(memory) : nullptr;
  if (locked == nullptr) {
    if (memory != nullptr) GlobalFree(memory);
    throw std::runtime_error("not enough memory for the clipboard");
  }
  std::memcpy(locked, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboardSoon(owner)) {
    GlobalFree(memory);
    throw std::runtime_error("another program holds the clipboard");
  }
  EmptyClipboard();
  // The clipboard owns the memory once it takes it.
  const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!taken) {
    GlobalFree(memory);
    throw std::runtime_error("the clipboard did not take the text");
  }
}
