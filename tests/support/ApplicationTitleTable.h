// ApplicationTitle from a program's path, checked row by row: the one file of each platform's
// tests that includes this lists its own paths (INSTANTIATE_TEST_SUITE_P over ApplicationTitle).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/ApplicationTitle.h"
#include "tests/support/RowName.h"

struct TitleRow {
  std::string name;
  std::string path;
  std::string title;
};

inline void PrintTo(const TitleRow& row, std::ostream* out) { *out << row.name; }

class ApplicationTitle : public testing::TestWithParam<TitleRow> {};

TEST_P(ApplicationTitle, DerivesTitle) {
  const TitleRow& row = GetParam();
  EXPECT_EQ(ApplicationTitleFromPath(row.path), row.title) << "path \"" << row.path << "\"";
}
