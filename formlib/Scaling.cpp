// Scaling the stored window to the screen, every step rounded by MulDiv.
#include "formlib/Scaling.h"

#include <limits>

namespace {

// The library's default font for the screen is 8 points.
constexpr std::int32_t kDefaultFontPoints = 8;
constexpr std::int32_t kPointsPerInch = 72;

// A font height in pixels is negative (the character height without internal leading); its size
// in points is positive. The sign goes on the constant, which cannot overflow when negated.
std::int32_t FontPointsFromHeight(std::int32_t fontHeight, std::int32_t pixelsPerInch) {
  return MulDivRounded(fontHeight, -kPointsPerInch, pixelsPerInch);
}

std::int32_t FontHeightFromPoints(std::int32_t points, std::int32_t pixelsPerInch) {
  return MulDivRounded(points, pixelsPerInch, -kPointsPerInch);
}

}  // namespace

std::int32_t MulDivRounded(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  // |product| <= 2^62 and |denominator| <= 2^31, so neither magnitude overflows.
  const std::int64_t dividend = product < 0 ? -product : product;
  const std::int64_t divisor = denominator < 0 ? -std::int64_t{denominator} : denominator;
  std::int64_t quotient = dividend / divisor;
  if (2 * (dividend % divisor) >= divisor) ++quotient;
  const std::int64_t result = negative ? -quotient : quotient;
  if (result < std::numeric_limits<std::int32_t>::min() ||
      result > std::numeric_limits<std::int32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(result);
}

std::int32_t FormFontHeightOnScreen(std::int32_t storedHeight, std::int32_t pixelsPerInch) {
  if (pixelsPerInch == kDesignPixelsPerInch) return storedHeight;
  if (storedHeight == FontHeightFromPoints(kDefaultFontPoints, pixelsPerInch)) return storedHeight;
  return MulDivRounded(storedHeight, pixelsPerInch, kDesignPixelsPerInch);
}

TRect ScaledBounds(const TRect& bounds, std::int32_t textHeight) {
  if (textHeight == kDesignTextHeight) return bounds;
  const auto scale = [textHeight](std::int32_t value) {
    return MulDivRounded(value, textHeight, kDesignTextHeight);
  };
  const std::int32_t left = scale(bounds.Left);
  const std::int32_t top = scale(bounds.Top);
  return {left, top, scale(bounds.Left + bounds.Width) - left,
          scale(bounds.Top + bounds.Height) - top};
}

std::int32_t ScaledFontHeight(std::int32_t fontHeight, std::int32_t textHeight,
                              std::int32_t pixelsPerInch) {
  if (textHeight == kDesignTextHeight) return fontHeight;
  const std::int32_t points = FontPointsFromHeight(fontHeight, pixelsPerInch);
  return FontHeightFromPoints(MulDivRounded(points, textHeight, kDesignTextHeight), pixelsPerInch);
}
