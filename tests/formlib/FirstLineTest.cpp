// What a one-line field keeps of a paste: the text before the first line break, whichever of CR,
// LF or CR LF ends the line.
#include <gtest/gtest.h>

#include <string>

#include "formlib/SingleLine.h"
#include "tests/support/RowName.h"

namespace {

struct PasteRow {
  std::string name;
  std::string offered;
  std::string kept;
};

class FirstLineTest : public testing::TestWithParam<PasteRow> {};

TEST_P(FirstLineTest, KeepsTheTextBeforeTheFirstLineBreak) {
  EXPECT_EQ(FirstLine(GetParam().offered), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, FirstLineTest,
    testing::Values(PasteRow{"WindowsLineEnds", "12\r\n34\r\n", "12"},
                    PasteRow{"CarriageReturnAlone", "ab\rcd\nef", "ab"},
                    PasteRow{"LineFeedBeforeCarriageReturn", "ab\ncd\ref", "ab"},
                    PasteRow{"NoLineBreak", "12 34", "12 34"},
                    PasteRow{"LineBreakFirst", "\n34", ""}, PasteRow{"Empty", "", ""},
                    // UTF-8 sequences are never cut: no byte of one is a CR or LF.
                    PasteRow{"AccentedFirstLine",
                             "\xC3\xA8"
                             "5\r\n6",
                             "\xC3\xA8"
                             "5"}),
    RowName{});

}  // namespace
