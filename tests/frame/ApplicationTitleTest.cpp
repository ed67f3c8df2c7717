// ApplicationTitle from the executable's path: the last name, cut at its first ".", every
// character after the first in lower case.
#include "tests/support/ApplicationTitleTable.h"

namespace {

// The last name is taken before the cut: cutting "/opt/v1.2/BIN/TOOL" at its first dot would leave
// "v1", not "Tool". Case changes by character, so the two UTF-8 bytes of É stay together, while
// 0xFF, never valid in UTF-8, passes through and the letters after it are still lowered. Its
// literal is split because C and D would otherwise extend the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    testing::Values(TitleRow{"UpperCaseKeepsFirstLetter", "COUNT.EXE", "Count"},
                    TitleRow{"LowerCaseStays", "count.exe", "count"},
                    TitleRow{"CutAtFirstDot", "my.first.tool.exe", "my"},
                    TitleRow{"NameWithoutDot", "suriettive", "suriettive"},
                    TitleRow{"LastNameOfFullPath", "/usr/local/bin/Suriettive", "Suriettive"},
                    TitleRow{"DotInDirectoryIgnored", "/opt/v1.2/BIN/TOOL", "Tool"},
                    TitleRow{"EmptyPath", "", ""}, TitleRow{"PathEndingInSlash", "/usr/bin/", ""},
                    TitleRow{"NameStartingWithDot", "/home/me/.hidden", ""},
                    TitleRow{"NonAsciiLettersLowered", "/opt/ÉCOLE.EXE", "École"},
                    TitleRow{"NonAsciiFirstLetterKept", "ÀBC", "Àbc"},
                    TitleRow{"InvalidByteKept",
                             "AB\xFF"
                             "CD",
                             "Ab\xFF"
                             "cd"}),
    RowName{});

// This holds only while the test binary's file name, up to its first dot, is test-frame.
TEST(ExecutablePathTest, NamesThisTestProgram) {
  EXPECT_EQ(ApplicationTitleFromPath(ExecutablePath()), "test-frame");
}

}  // namespace
