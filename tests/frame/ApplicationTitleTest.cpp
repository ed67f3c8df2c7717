// ApplicationTitle from the executable's path: the last name, cut at its first ".", every
// character after the first in lower case.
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

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, DerivesTitle) {
  const TitleCase& row = GetParam();
  EXPECT_EQ(ApplicationTitleFromPath(row.path), row.title) << "path \"" << row.path << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    testing::Values(TitleCase{"UpperCaseKeepsFirstLetter", "COUNT.EXE", "Count"},
                    TitleCase{"LowerCaseStays", "count.exe", "count"},
                    TitleCase{"CutAtFirstDot", "my.first.tool.exe", "my"},
                    TitleCase{"NameWithoutDot", "suriettive", "suriettive"},
                    TitleCase{"LastNameOfFullPath", "/usr/local/bin/Suriettive", "Suriettive"},
                    TitleCase{"DotInDirectoryIgnored", "/opt/v1.2/BIN/TOOL", "Tool"},
                    TitleCase{"EmptyPath", "", ""}, TitleCase{"PathEndingInSlash", "/usr/bin/", ""},
                    TitleCase{"NameStartingWithDot", "/home/me/.hidden", ""},
                    TitleCase{"NonAsciiLettersLowered", "/opt/ÉCOLE.EXE", "École"},
                    TitleCase{"NonAsciiFirstLetterKept", "ÀBC", "Àbc"},
                    TitleCase{"InvalidByteKept",
                              "AB\xFF"
                              "CD",
                              "Ab\xFF"
                              "cd"}),
    RowName{});

TEST(ExecutablePathTest, NamesThisTestProgram) {
  EXPECT_EQ(ApplicationTitleFromPath(ExecutablePath()), "test-frame");
}

}  // namespace
