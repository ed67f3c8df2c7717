// The window and the screen: every control scaled by the height of "0" at 96, 120, 144 and 192
// pixels per inch, and a client area smaller than the controls that scrolls just far enough to show
// the control that takes the focus.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

// Bounds are left, top, width and height, so Edit2 at 216 with width 241 ends at x 457, and
// Button2 at 232 with height 25 ends at y 257.
struct Stored {
  const char* name;
  TRect bounds;
};

// The controls as stored, for 96 pixels per inch and "0" 13 pixels high.
constexpr Stored kStored[] = {
    {"Label1", {176, 128, 30, 24}}, {"Label4", {192, 16, 121, 24}},
    {"Label5", {56, 136, 28, 24}},  {"Label2", {16, 168, 204, 24}},
    {"Label3", {104, 48, 332, 24}}, {"Label6", {96, 80, 347, 24}},
    {"Edit1", {88, 128, 65, 32}},   {"Button1", {296, 120, 113, 33}},
    {"Edit2", {216, 160, 241, 32}}, {"Button2", {40, 232, 73, 25}},
    {"Edit3", {208, 120, 65, 32}},
};

// The expected font heights follow 11 x density / 96, rounded: 120 gives 13.75 and so 14, 144
// gives 16.5 and so 17, 192 gives 22.
struct DensityRow {
  std::string name;
  int pixelsPerInch;
  int windowFontPixels;  // the window's font after the rule's first step
};

void PrintTo(const DensityRow& row, std::ostream* out) { *out << row.name; }

class ScreenDensity : public ContractTest, public testing::WithParamInterface<DensityRow> {
 protected:
  // Answered from the row, because the density has to be known before the program starts: the null
  // driver sets it ahead of creating the form.
  int PixelsPerInch() const override { return GetParam().pixelsPerInch; }
};

// The edit fields' heights follow their fonts, not the rule.
TEST_P(ScreenDensity, ScalesEveryControlByTheHeightOfZero) {
  const DensityRow& row = GetParam();
  // The font's Height is negative when it gives the size of the characters, so a 14 pixel font is
  // expected as -14.
  EXPECT_EQ(Form1->Font().Height, -row.windowFontPixels) << "the window's font";
  // Measured on the running form and then used as the scale for every control, so the test does
  // not depend on the exact height that a font gives at the denser screens.
  const int textHeight = Form1->MeasureTextHeight();
  if (row.pixelsPerInch == 96) {
    EXPECT_EQ(textHeight, 13) << "the stand-in face does not keep the stored layout";
  } else {
    EXPECT_GT(textHeight, 13) << "a denser screen, the same height of 0";
  }

  for (const Stored& stored : kStored) {
    const TRect expected = Scaled(stored.bounds, textHeight);
    const TRect seen = user().Bounds(stored.name);
    const bool edit = std::string(stored.name).starts_with("Edit");
    // For an edit field the expected height is put in place of the seen one, which leaves left,
    // top and width to be compared. Other controls are compared whole.
    const TRect ruled = edit ? TRect{seen.Left, seen.Top, seen.Width, expected.Height} : seen;
    EXPECT_EQ(ruled, expected) << stored.name << " with 0 " << textHeight << " pixels high";
    // Compares the screen with the form library's own record. This is also where an edit field's
    // height is checked, which the comparison above leaves out.
    EXPECT_EQ(seen, ControlNamed(stored.name).BoundsRect())
        << stored.name << " is not where the form library put it";
  }
}

INSTANTIATE_TEST_SUITE_P(Form1, ScreenDensity,
                         testing::Values(DensityRow{"At96", 96, 11}, DensityRow{"At120", 120, 14},
                                         DensityRow{"At144", 144, 17},
                                         DensityRow{"At192", 192, 22}),
                         RowName{});

// One coordinate of a scroll position: fixed, or a control's far edge brought to the view's far
// edge (no scroll when it shows already).
struct Coordinate {
  // Used when farEdgeOf is null; otherwise it is ignored and the position is worked out from the
  // named control.
  int fixed = 0;
  const char* farEdgeOf = nullptr;
};

constexpr Coordinate Fixed(int value) { return {value, nullptr}; }
constexpr Coordinate FarEdge(const char* control) { return {0, control}; }

// The presses start at Edit1, and each may scroll, so the end position depends on the whole path
// and not just on the last control.
struct ScrollRow {
  std::string name;
  std::vector<Modifiers> tabs;  // Tab, or Shift+Tab
  std::string focused;
  Coordinate x;
  Coordinate y;
};

void PrintTo(const ScrollRow& row, std::ostream* out) { *out << row.name; }

class ScrollIntoView : public ContractTest, public testing::WithParamInterface<ScrollRow> {};

// A client area of 300 x 200: the stored controls reach x 457 and y 257.
TEST_P(ScrollIntoView, ShowsTheFocusedControlWhole) {
  const ScrollRow& row = GetParam();
  user().ResizeClient({300, 200});
  // Read back and not taken from the request, because the far-edge positions depend on the client
  // area that the window really has.
  const TSize view = user().ClientSize();
  // 257 is the bottom of Button2, the lowest control. A view at least that high would never have
  // to scroll down.
  ASSERT_LT(view.Height, 257) << "no room to scroll";
  for (const Modifiers& modifiers : row.tabs) user().Press(Key::Tab, modifiers);

  ASSERT_EQ(user().Focused(), row.focused);
  const TRect control = user().Bounds(row.focused);
  const TPoint at = user().ScrollPosition();
  // Bounds are in the coordinates of the whole form, so the view covers the range from the scroll
  // position to that position plus the view's size. The control has to lie inside it on all four
  // sides.
  EXPECT_GE(control.Left, at.X);
  EXPECT_GE(control.Top, at.Y);
  EXPECT_LE(control.Left + control.Width, at.X + view.Width) << "cut at the right";
  EXPECT_LE(control.Top + control.Height, at.Y + view.Height) << "cut at the bottom";
  const auto expected = [&](const Coordinate& c, bool horizontal) {
    if (c.farEdgeOf == nullptr) return c.fixed;
    const TRect edge = user().Bounds(c.farEdgeOf);
    // Far edge minus view size, and 0 when the control shows already. With a 300 x 200 view Edit2
    // gives 457 - 300 = 157 sideways, and downwards 192 - 200 is negative, so 0.
    return std::max(
        0, horizontal ? edge.Left + edge.Width - view.Width : edge.Top + edge.Height - view.Height);
  };
  EXPECT_EQ(at.X, expected(row.x, true)) << "not the smallest scroll sideways";
  EXPECT_EQ(at.Y, expected(row.y, false)) << "not the smallest scroll down";
}

constexpr Modifiers kTab = kNoModifier;
constexpr Modifiers kShiftTab = kShift;

// With that view, three Tabs go to x 109 for Button1, 157 for Edit2, then back to 40, the left
// edge of Button2, with y 57. Edit3 lies inside and moves nothing. In the last row the way back
// passes Edit2 at 157 and Button1, already in view, and ends at 88, the left edge of Edit1.
INSTANTIATE_TEST_SUITE_P(
    Form1, ScrollIntoView,
    testing::Values(
        ScrollRow{"TabToConteggia", {kTab}, "Button1", FarEdge("Button1"), Fixed(0)},
        ScrollRow{"TabToTheResultField", {kTab, kTab}, "Edit2", FarEdge("Edit2"), FarEdge("Edit2")},
        ScrollRow{"TabToEsciScrollsBackToItsLeftEdge",
                  {kTab, kTab, kTab},
                  "Button2",
                  Fixed(40),
                  FarEdge("Button2")},
        ScrollRow{"TabOnToTheMFieldInViewMovesNothing",
                  {kTab, kTab, kTab, kTab},
                  "Edit3",
                  Fixed(40),
                  FarEdge("Button2")},
        ScrollRow{
            "ShiftTabToEsci", {kShiftTab, kShiftTab}, "Button2", Fixed(0), FarEdge("Button2")},
        ScrollRow{"ShiftTabOnToTheResultField",
                  {kShiftTab, kShiftTab, kShiftTab},
                  "Edit2",
                  FarEdge("Edit2"),
                  FarEdge("Button2")},
        ScrollRow{"ShiftTabFromEsciBackToTheNField",
                  {kTab, kTab, kTab, kShiftTab, kShiftTab, kShiftTab},
                  "Edit1",
                  Fixed(88),
                  FarEdge("Button2")}),
    RowName{});

TEST_F(ContractTest, AClickOnAPartlyShownFieldScrollsItWhole) {
  user().ResizeClient({300, 200});
  const TSize view = user().ClientSize();

  // The point is near the field's top left corner, about x 221 of the form, which is inside the
  // view although the field's right end at 457 is not.
  user().Click("Edit2", {5, 5});

  ASSERT_EQ(user().Focused(), "Edit2");
  const TRect field = user().Bounds("Edit2");
  // The extra parentheses keep the macro from taking the comma between the two coordinates as the
  // start of another argument.
  EXPECT_EQ(user().ScrollPosition(), (TPoint{std::max(0, field.Left + field.Width - view.Width),
                                             std::max(0, field.Top + field.Height - view.Height)}));
}

}  // namespace
}  // namespace contract
