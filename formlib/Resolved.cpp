// Colours and fonts resolved for a widgetset.
#include "formlib/Resolved.h"

#include <cstdlib>

namespace {

constexpr TColor kSystemColorFlag = 0x80000000;

}  // namespace

widgetset::Rgb Resolved(TColor color, const widgetset::WidgetsetApplication& desktop) {
  if ((color & kSystemColorFlag) != 0) {
    return desktop.SystemColor(static_cast<int>(color & 0xFF));
  }
  // 0x00BBGGRR.
  return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
          static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

widgetset::Typeface Resolved(const TFont& font) {
  // A stored negative height is the character height without internal leading; no font of the
  // program stores a positive one (the cell height), which is taken as the same.
  return {font.Name, std::abs(font.Height), font.Bold};
}
