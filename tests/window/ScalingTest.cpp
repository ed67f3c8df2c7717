// Scaling the stored window to the screen: MulDiv's rounding, the window's font on other screens,
// and the controls' rectangles and fonts scaled by the measured height of "0".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "formlib/Scaling.h"

// Checks the scaling arithmetic with tables of inputs and expected results; the functions under
// test take plain numbers and rectangles, so no window is opened here. Each table has a row type,
// a printer and a fixture, and its test passes one row to one function. The rounding division
// comes first, since the other results depend on the same rounding, followed by the window's font,
// the rectangles and the controls' fonts. The last test sends the stored controls through both
// control functions at the design height, where nothing may change. This printer stands outside
// the anonymous namespace so that googletest can find it for TRect.
void PrintTo(const TRect& bounds, std::ostream* out) {
  *out << "(" << bounds.Left << ", " << bounds.Top << ", " << bounds.Width << " x " << bounds.Height
       << ")";
}

namespace {

// The ends of the 32-bit range, used for products that need 64 bits on the way and for results
// that do not fit.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Googletest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, so the name in each row must keep to that.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// The expected value is number * numerator / denominator, rounded, with the fields in the order of
// the call.
struct MulDivRow {
  const char* name;
  std::int32_t number;
  std::int32_t numerator;
  std::int32_t denominator;
  std::int32_t expected;
};

// Names the row in the test list instead of dumping its bytes.
void PrintTo(const MulDivRow& row, std::ostream* out) { *out << row.name; }

class MulDivTest : public testing::TestWithParam<MulDivRow> {};

TEST_P(MulDivTest, RoundsToNearestHalvesAwayFromZero) {
  const MulDivRow& row = GetParam();
  EXPECT_EQ(MulDivRounded(row.number, row.numerator, row.denominator), row.expected)
      << "MulDivRounded(" << row.number << ", " << row.numerator << ", " << row.denominator << ")";
}

// 296 * 16 / 13 is 364.3 and gives 364, 120 * 16 / 13 is 147.7 and gives 148; 11 * 144 / 96 is
// exactly 16.5 and gives 17, or -17 when one sign is negative. A zero divisor or a result outside
// 32 bits gives -1, which is also a valid quotient, so the result alone does not tell a caller
// that the division failed.
INSTANTIATE_TEST_SUITE_P(
    Rows, MulDivTest,
    testing::Values(MulDivRow{"ExactQuotient", 104, 16, 13, 128},
                    MulDivRow{"BelowHalfRoundsDown", 296, 16, 13, 364},
                    MulDivRow{"AboveHalfRoundsUp", 120, 16, 13, 148},
                    MulDivRow{"NegativeBelowHalfRoundsTowardZero", -296, 16, 13, -364},
                    MulDivRow{"NegativeAboveHalfRoundsAwayFromZero", -120, 16, 13, -148},
                    MulDivRow{"PositiveHalfRoundsUp", 11, 144, 96, 17},
                    MulDivRow{"NegativeHalfRoundsAwayFromZero", -11, 144, 96, -17},
                    MulDivRow{"NegativeDivisorHalfRoundsAwayFromZero", 11, 144, -96, -17},
                    MulDivRow{"TwoNegativesHalfRoundsUp", -11, -144, 96, 17},
                    MulDivRow{"ProductBeyond32Bits", kMax, kMax, kMax, kMax},
                    MulDivRow{"NegativeProductBeyond32Bits", kMin, 3, 6, kMin / 2},
                    MulDivRow{"ZeroDivisorGivesMinusOne", 5, 3, 0, -1},
                    MulDivRow{"ResultAbove32BitsGivesMinusOne", kMax, 2, 1, -1},
                    MulDivRow{"ResultBelow32BitsGivesMinusOne", kMin, 2, 1, -1}),
    RowName<MulDivRow>);

// Font heights are negative pixel counts here, as in the stored window.
struct FormFontRow {
  const char* name;
  std::int32_t storedHeight;
  std::int32_t pixelsPerInch;
  std::int32_t expected;
};

void PrintTo(const FormFontRow& row, std::ostream* out) { *out << row.name; }

class FormFontHeightTest : public testing::TestWithParam<FormFontRow> {};

TEST_P(FormFontHeightTest, FollowsTheScreen) {
  const FormFontRow& row = GetParam();
  EXPECT_EQ(FormFontHeightOnScreen(row.storedHeight, row.pixelsPerInch), row.expected)
      << "window font " << row.storedHeight << " at " << row.pixelsPerInch << " pixels per inch";
}

// -11 * 120 / 96 is -13.75 and gives -14; -11 * 144 / 96 is -16.5 and gives -17.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormFontHeightTest,
    testing::Values(FormFontRow{"DesignScreenKeepsIt", -11, 96, -11},
                    FormFontRow{"At120Scales", -11, 120, -14},
                    FormFontRow{"At144HalfRoundsAwayFromZero", -11, 144, -17},
                    // 8 points at 101 pixels per inch is also -11: the stored height is the
                    // default there and stays, where scaling would give -12.
                    FormFontRow{"EqualToTheScreensDefaultKeepsIt", -11, 101, -11}),
    RowName<FormFontRow>);

// The braces of a TRect in the rows read left, top, width, height, not right and bottom.
struct BoundsRow {
  const char* name;
  std::int32_t textHeight;
  TRect stored;
  TRect expected;
};

void PrintTo(const BoundsRow& row, std::ostream* out) { *out << row.name; }

class ScaledBoundsTest : public testing::TestWithParam<BoundsRow> {};

// The far edges are scaled and the size is what lies between. Button1 at 16 has its right edge at
// 296 + 113 = 409, which scales to 503; less the left edge at 364 that leaves 139. Edges that
// coincide before scaling therefore coincide after it, which separately rounded widths would not
// ensure.
TEST_P(ScaledBoundsTest, ScalesLeftTopAndTheFarEdges) {
  const BoundsRow& row = GetParam();
  EXPECT_EQ(ScaledBounds(row.stored, row.textHeight), row.expected)
      << "text height " << row.textHeight;
}

// Width and height follow the scaled right and bottom edges: Button1's 33 alone would scale to
// 41 and Button2's 25 to 31, Edit2's 241 to 297.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScaledBoundsTest,
    testing::Values(BoundsRow{"Button1At16", 16, {296, 120, 113, 33}, {364, 148, 139, 40}},
                    BoundsRow{"Button2At16", 16, {40, 232, 73, 25}, {49, 286, 90, 30}},
                    BoundsRow{"Edit2At16", 16, {216, 160, 241, 32}, {266, 197, 296, 39}},
                    BoundsRow{"Label3At16", 16, {104, 48, 332, 24}, {128, 59, 409, 30}},
                    BoundsRow{"Label1At20", 20, {176, 128, 30, 24}, {271, 197, 46, 37}},
                    BoundsRow{"Button1At11", 11, {296, 120, 113, 33}, {250, 102, 96, 27}}),
    RowName<BoundsRow>);

struct FontRow {
  const char* name;
  std::int32_t fontHeight;
  std::int32_t textHeight;
  std::int32_t pixelsPerInch;
  std::int32_t expected;
};

void PrintTo(const FontRow& row, std::ostream* out) { *out << row.name; }

class ScaledFontHeightTest : public testing::TestWithParam<FontRow> {};

// The height is turned into whole points, scaled by the text height over 13 and turned back into
// pixels, rounding at each step. -19 at 96 pixels per inch is 14 points, then 17, then -23.
TEST_P(ScaledFontHeightTest, ScalesThroughPoints) {
  const FontRow& row = GetParam();
  EXPECT_EQ(ScaledFontHeight(row.fontHeight, row.textHeight, row.pixelsPerInch), row.expected)
      << "font " << row.fontHeight << ", text height " << row.textHeight << ", "
      << row.pixelsPerInch << " pixels per inch";
}

// Window8PointAt16 tells this route from direct scaling: 11 pixels are 8 points, then 10, then
// -13, whereas -11 * 16 / 13 would give -14.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScaledFontHeightTest,
    testing::Values(FontRow{"Bold14PointAt16", -19, 16, 96, -23},
                    FontRow{"Button12PointAt16", -16, 16, 96, -20},
                    FontRow{"Window8PointAt16", -11, 16, 96, -13},
                    // 19 px at 144 pixels per inch is 9.5 points, which rounds to 10.
                    FontRow{"HalfPointRoundsUpAt144Dpi", -19, 20, 144, -30},
                    // Through points and back, -19 at 144 pixels per inch would become -20.
                    FontRow{"At13KeptEvenWhereThePointsDoNotRoundTrip", -19, 13, 144, -19}),
    RowName<FontRow>);

// The edit fields have their stored height of 32 here; in the built window they are 31 high,
// because there the height follows the font.
struct StoredControl {
  const char* name;
  TRect bounds;
  std::int32_t fontHeight;
};

// The window's eleven controls as stored, in their order of creation.
constexpr StoredControl kStoredControls[] = {
    {"Label1", {176, 128, 30, 24}, -19}, {"Label4", {192, 16, 121, 24}, -19},
    {"Label5", {56, 136, 28, 24}, -19},  {"Label2", {16, 168, 204, 24}, -19},
    {"Label3", {104, 48, 332, 24}, -19}, {"Label6", {96, 80, 347, 24}, -19},
    {"Edit1", {88, 128, 65, 32}, -19},   {"Button1", {296, 120, 113, 33}, -16},
    {"Edit2", {216, 160, 241, 32}, -19}, {"Button2", {40, 232, 73, 25}, -19},
    {"Edit3", {208, 120, 65, 32}, -19},
};

TEST(ScalingAtDesignTextHeight, LeavesEveryControlAsStored) {
  for (const StoredControl& control : kStoredControls) {
    EXPECT_EQ(ScaledBounds(control.bounds, kDesignTextHeight), control.bounds) << control.name;
    // Several densities are needed because the way through points alone would change the fonts:
    // -19 would become -18 at 120 and -20 at 144. They stay only if the design height leaves out
    // the conversion.
    for (const std::int32_t pixelsPerInch : {96, 120, 144}) {
      EXPECT_EQ(ScaledFontHeight(control.fontHeight, kDesignTextHeight, pixelsPerInch),
                control.fontHeight)
          << control.name << "'s font at " << pixelsPerInch << " pixels per inch";
    }
  }
}

}  // namespace
