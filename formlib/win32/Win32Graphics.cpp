// The library's colours, fonts and cursors as GDI's and USER's.
#include "formlib/win32/Win32Graphics.h"

#include <array>
#include <string>

#include "platform/utf16/Utf16Text.h"

namespace {

// The faces that the window names for the Linux desktop, each standing in for the Windows face of
// the window's design, which is drawn here instead.
struct StandIn {
  const char* name;
  const wchar_t* windowsFace;
};
constexpr StandIn kStandIns[] = {{"Cantarell", L"MS Sans Serif"}};

std::wstring FaceOnWindows(const std::string& name) {
  for (const StandIn& standIn : kStandIns) {
    if (name == standIn.name) return standIn.windowsFace;
  }
  return Utf16(name);
}

// Each row of a monochrome cursor's masks: 32 pixels, most significant bit first.
constexpr int kSide = CursorPicture::kSide;
constexpr int kRowBytes = kSide / 8;

HCURSOR CreatePictureCursor(const CursorPicture& picture) {
  // AND 1 and XOR 0 leave the screen as it is; AND 0 paints the XOR bit: 0 black, 1 white.
  std::array<BYTE, kSide * kRowBytes> andMask{};
  std::array<BYTE, kSide * kRowBytes> xorMask{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Ink ink = picture.pixels[y][x];
      const auto bit = static_cast<BYTE>(0x80 >> (x % 8));
      const int index = y * kRowBytes + x / 8;
      if (ink == Ink::Clear) andMask[index] |= bit;
      if (ink == Ink::White) xorMask[index] |= bit;
    }
  }
  return CreateCursor(GetModuleHandleW(nullptr), picture.hotSpotX, picture.hotSpotY, kSide, kSide,
                      andMask.data(), xorMask.data());
}

}  // namespace

COLORREF ToColorRef(widgetset::Rgb color) { return RGB(color.Red, color.Green, color.Blue); }

widgetset::Rgb SystemColor(int index) {
  const COLORREF color = GetSysColor(index);
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

widgetset::Rgb FaceColor() { return SystemColor(COLOR_BTNFACE); }

HFONT CreateFontOf(const widgetset::Typeface& font) {
  // A negative height asks for the character height without internal leading.
  return CreateFontW(-font.PixelHeight, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     FaceOnWindows(font.Name).c_str());
}

int TextCellHeight(const widgetset::Typeface& font) {
  HDC screen = GetDC(nullptr);
  HFONT created = CreateFontOf(font);
  HGDIOBJ previous = SelectObject(screen, created);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  DeleteObject(created);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

HCURSOR CursorOf(TCursor cursor, const CursorPicture& picture) {
  switch (cursor) {
    case TCursor::crHelp:
      return LoadCursorW(nullptr, IDC_HELP);
    case TCursor::crHSplit: {
      static const HCURSOR split = CreatePictureCursor(picture);
      return split;
    }
    case TCursor::crDefault:
      break;
  }
  return nullptr;
}
