// ApplicationTitle from a Windows path: the name after the last "\", "/" or drive letter's ":", cut
// at its first ".", every character after the first in lower case by the system's case tables.
#include "tests/support/ApplicationTitleTable.h"

namespace {

INSTANTIATE_TEST_SUITE_P(
    WindowsPaths, ApplicationTitle,
    testing::Values(TitleRow{"BackslashPath", "C:\\Programmi\\SURIETTIVE.EXE", "Suriettive"},
                    TitleRow{"SlashPath", "C:/opt/v1.2/BIN/TOOL", "Tool"},
                    TitleRow{"MixedSeparators", "D:\\dir.x/sub\\NAME.exe", "Name"},
                    TitleRow{"DriveRelativePath", "C:COUNT.EXE", "Count"},
                    TitleRow{"ShareName", "\\\\server\\share\\My.Tool.exe", "My"},
                    TitleRow{"BareName", "suriettive", "suriettive"}, TitleRow{"EmptyPath", "", ""},
                    TitleRow{"PathEndingInSeparator", "C:\\dir\\", ""},
                    TitleRow{"DriveAlone", "C:", ""},
                    TitleRow{"NonAsciiLettersLowered", "C:\\ÉCOLE.EXE", "École"},
                    TitleRow{"GreekLowered", "ΣΟΦΙΑ.EXE", "Σοφια"},
                    TitleRow{"NonAsciiFirstLetterKept", "ÀBC", "Àbc"},
                    TitleRow{"FirstCharacterBeyondPlaneZeroKept",
                             "\xF0\x90\x90\x80"
                             "AB",
                             "\xF0\x90\x90\x80"
                             "ab"}),
    RowName{});

TEST(ExecutablePathWindowsTest, NamesThisTestProgram) {
  EXPECT_EQ(ApplicationTitleFromPath(ExecutablePath()), "test-win32-application-title");
}

}  // namespace
