// Scrolling a control into view along one axis: not at all while it shows whole, else just far
// enough, its start first when it is longer than the view.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "formlib/ScrollInView.h"
#include "tests/support/RowName.h"

namespace {

struct ShowRow {
  std::string name;
  int position;
  int viewSize;
  int start;
  int size;
  int expected;
};

void PrintTo(const ShowRow& row, std::ostream* out) { *out << row.name; }

class ScrollPositionShowingTest : public testing::TestWithParam<ShowRow> {};

TEST_P(ScrollPositionShowingTest, MovesJustFarEnough) {
  const ShowRow& row = GetParam();
  EXPECT_EQ(ScrollPositionShowing(row.position, row.viewSize, row.start, row.size), row.expected)
      << "view " << row.position << "+" << row.viewSize << ", stretch " << row.start << "+"
      << row.size;
}

// A view of 100 pixels; Esci at 144 dots per inch is 38 high at 357.
INSTANTIATE_TEST_SUITE_P(
    OneAxis, ScrollPositionShowingTest,
    testing::Values(ShowRow{"WholeInViewStays", 0, 100, 10, 20, 0},
                    ShowRow{"TouchingBothEdgesStays", 50, 100, 50, 100, 50},
                    ShowRow{"EndOnTheFarEdgeStays", 0, 100, 70, 30, 0},
                    ShowRow{"BelowBringsItsEndToTheFarEdge", 0, 100, 357, 38, 295},
                    ShowRow{"PartlyBelowBringsItsEndToTheFarEdge", 0, 100, 90, 30, 20},
                    ShowRow{"AboveBringsItsStartToTheNearEdge", 300, 100, 50, 30, 50},
                    ShowRow{"PartlyAboveBringsItsStartToTheNearEdge", 60, 100, 50, 30, 50},
                    ShowRow{"BackToTheOrigin", 30, 100, 0, 20, 0},
                    ShowRow{"LongerThanTheViewShowsItsStart", 0, 100, 150, 130, 150},
                    ShowRow{"LongerAndAlreadyCoveringTheViewShowsItsStart", 160, 100, 150, 130,
                            150},
                    ShowRow{"LongerAndAboveShowsItsStart", 400, 100, 150, 130, 150},
                    ShowRow{"NoViewKeepsItsPosition", 40, 0, 150, 30, 40},
                    ShowRow{"NegativeViewKeepsItsPosition", 40, -16, 150, 30, 40}),
    RowName{});

}  // namespace
