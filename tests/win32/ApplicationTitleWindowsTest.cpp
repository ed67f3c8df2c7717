// ApplicationTitle from a Windows path: the name after the last "\", "/" or drive letter's ":", cut
// at its first ".", every character after the first in lower case by the system's case tables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/ApplicationTitle.h"
#include "tests/support/RowName.h"

namespace {

struct TitleCase {
  std::string name;
  std::string path;
  std::string title;
};

void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

class ApplicationTitleWindowsTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleWindowsTest, DerivesTitle) {
  const TitleCase& row = GetParam();
  EXPECT_EQ(ApplicationTitleFromPath(row.path), row.title) << "path \"" << row.path << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleWindowsTest,
    testing::Values(TitleCase{"BackslashPath", "C:\\Programmi\\SURIETTIVE.EXE", "Suriettive"},
                    TitleCase{"SlashPath", "C:/opt/v1.2/BIN/TOOL", "Tool"},
                    TitleCase{"MixedSeparators", "D:\\dir.x/sub\\NAME.exe", "Name"},
                    TitleCase{"DriveRelativePath", "C:COUNT.EXE", "Count"},
                    TitleCase{"ShareName", "\\\\server\\share\\My.Tool.exe", "My"},
                    TitleCase{"BareName", "suriettive", "suriettive"},
                    TitleCase{"EmptyPath", "", ""},
                    TitleCase{"PathEndingInSeparator", "C:\\dir\\", ""},
                    TitleCase{"DriveAlone", "C:", ""},
                    TitleCase{"NonAsciiLettersLowered", "C:\\ÉCOLE.EXE", "École"},
                    TitleCase{"GreekLowered", "ΣΟΦΙΑ.EXE", "Σοφια"},
                    TitleCase{"NonAsciiFirstLetterKept", "ÀBC", "Àbc"},
                    TitleCase{"FirstCharacterBeyondPlaneZeroKept",
                              "\xF0\x90\x90\x80"
                              "AB",
                              "\xF0\x90\x90\x80"
                              "ab"}),
    RowName{});

TEST(ExecutablePathWindowsTest, NamesThisTestProgram) {
  EXPECT_EQ(ApplicationTitleFromPath(ExecutablePath()), "test-win32-application-title");
}

}  // namespace
