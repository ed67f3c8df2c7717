// An edit field's context menu.
#include "formlib/win32/EditMenu.h"

#include <memory>
#include <type_traits>

namespace {

// The field's own items, each the message that does it; the rows after a separator start a group.
struct OwnItem {
  UINT message;
  const wchar_t* caption;  // where the system has no caption of its own
  bool afterSeparator;
};

constexpr OwnItem kOwnItems[] = {
    {WM_UNDO, L"&Undo", false},   {WM_CUT, L"Cu&t", true},       {WM_COPY, L"&Copy", false},
    {WM_PASTE, L"&Paste", false}, {WM_CLEAR, L"&Delete", false}, {EM_SETSEL, L"Select &All", true},
};

// The added items' commands, beyond every message.
constexpr UINT kFirstAddedCommand = 0x8000;

using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, decltype(&DestroyMenu)>;

// The EDIT's own menu in user32, in the system's language: named EDITMENU in wine, menu 1 in
// Windows; its items' identifiers are the messages they send (Undo's EM_UNDO in wine, WM_UNDO in
// Windows). Null where neither is found.
HMENU SystemEditMenu() {
  static const MenuHandle menu = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const wchar_t* const names[] = {L"EDITMENU", MAKEINTRESOURCEW(1)};
    for (const wchar_t* name : names) {
      MenuHandle loaded(LoadMenuW(user32, name), DestroyMenu);
      if (loaded != nullptr && GetSubMenu(loaded.get(), 0) != nullptr &&
          GetMenuStringW(GetSubMenu(loaded.get(), 0), WM_COPY, nullptr, 0, MF_BYCOMMAND) > 0) {
        return loaded;
      }
    }
    return MenuHandle(nullptr, DestroyMenu);
  }();
  return menu != nullptr ? GetSubMenu(menu.get(), 0) : nullptr;
}

std::wstring CaptionOf(const OwnItem& item) {
  if (HMENU system = SystemEditMenu()) {
    for (const UINT command : {item.message, item.message == WM_UNDO ? EM_UNDO : item.message}) {
      wchar_t caption[128] = {};
      if (GetMenuStringW(system, command, caption, 128, MF_BYCOMMAND) > 0) return caption;
    }
  }
  return item.caption;
}

// Enabled as the EDIT's own menu enables it, from the field's state.
bool Enabled(HWND field, UINT message) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = end != start;
  const LONG style = GetWindowLongW(field, GWL_STYLE);
  const bool writable = (style & ES_READONLY) == 0;
  const bool hidden = (style & ES_PASSWORD) != 0;
  switch (message) {
    case WM_UNDO:
      return writable && SendMessageW(field, EM_CANUNDO, 0, 0) != 0;
    case WM_CUT:
      return writable && selected && !hidden;
    case WM_COPY:
      return selected && !hidden;
    case WM_PASTE:
      return writable && IsClipboardFormatAvailable(CF_UNICODETEXT);
    case WM_CLEAR:
      return writable && selected;
    default:  // EM_SETSEL: Select All, unless all is selected
      return start != 0 || end != static_cast<DWORD>(GetWindowTextLengthW(field));
  }
}

}  // namespace

std::optional<int> TrackEditMenu(HWND field, POINT onScreen,
                                 const std::vector<std::wstring>& added) {
  const MenuHandle menu(CreatePopupMenu(), DestroyMenu);
  if (menu == nullptr) return std::nullopt;
  for (const OwnItem& item : kOwnItems) {
    if (item.afterSeparator) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_STRING | (Enabled(field, item.message) ? MF_ENABLED : MF_GRAYED),
                item.message, CaptionOf(item).c_str());
  }
  if (!added.empty()) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  for (std::size_t index = 0; index < added.size(); ++index) {
    AppendMenuW(menu.get(), MF_STRING, kFirstAddedCommand + index, added[index].c_str());
  }
  const auto command =
      static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                       onScreen.x, onScreen.y, 0, field, nullptr));
  if (command >= kFirstAddedCommand) return static_cast<int>(command - kFirstAddedCommand);
  if (command == EM_SETSEL) {
    SendMessageW(field, EM_SETSEL, 0, -1);
  } else if (command != 0) {
    SendMessageW(field, command, 0, 0);
  }
  return std::nullopt;
}
