// The library's colours, fonts and cursors as GDI's and USER's.
#include "formlib/win32/Win32Graphics.h"

#include <array>
#include <string>

#include "formlib/HSplitCursor.h"
#include "platform/utf16/Utf16Text.h"

namespace {

constexpr TColor kSystemColorFlag = 0x80000000;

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
constexpr int kRowBytes = kHSplitSide / 8;

HCURSOR CreateHSplitCursor() {
  const HSplitPicture picture = DrawHSplitPicture();
  // AND 1 and XOR 0 leave the screen as it is; AND 0 paints the XOR bit: 0 black, 1 white.
  std::array<BYTE, kHSplitSide * kRowBytes> andMask{};
  std::array<BYTE, kHSplitSide * kRowBytes> xorMask{};
  for (int y = 0; y < kHSplitSide; ++y) {
    for (int x = 0; x < kHSplitSide; ++x) {
      const Ink ink = picture[y][x];
      const auto bit = static_cast<BYTE>(0x80 >> (x % 8));
      const int index = y * kRowBytes + x / 8;
      if (ink == Ink::Clear) andMask[index] |= bit;
      if (ink == Ink::White) xorMask[index] |= bit;
    }
  }
  return CreateCursor(GetModuleHandleW(nullptr), kHSplitHotSpotX, kHSplitHotSpotY, kHSplitSide,
                      kHSplitSide, andMask.data(), xorMask.data());
}

}  // namespace

COLORREF ToColorRef(TColor color) {
  if ((color & kSystemColorFlag) != 0) {
    return GetSysColor(static_cast<int>(color & 0xFF));
  }
  return color & 0x00FFFFFF;  // 0x00BBGGRR is GDI's own layout
}

bool OwnsBrush(TColor color) { return (color & kSystemColorFlag) == 0; }

HBRUSH BrushOf(TColor color) {
  if (!OwnsBrush(color)) {
    return GetSysColorBrush(static_cast<int>(color & 0xFF));
  }
  return CreateSolidBrush(ToColorRef(color));
}

HFONT CreateFontOf(const TFont& font) {
  return CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, FaceOnWindows(font.Name).c_str());
}

int TextCellHeight(const TFont& font) {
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

HCURSOR CursorOf(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHelp:
      return LoadCursorW(nullptr, IDC_HELP);
    case TCursor::crHSplit: {
      static const HCURSOR split = CreateHSplitCursor();
      return split;
    }
    case TCursor::crDefault:
      break;
  }
  return nullptr;
}
