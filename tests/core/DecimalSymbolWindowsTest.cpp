// The decimal separator from the user's regional settings on Windows, and the scientific texts
// that use it. Each case sets the user's separator and puts the former one back afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "core/3-text/CountToText.h"
#include "core/3-text/DecimalSymbol.h"
#include "tests/support/ExtendedValues.h"
#include "tests/support/RowName.h"

namespace {

// Sets the user's separator, as the regional settings of the control panel do.
void SetUserSeparator(const std::wstring& separator) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()))
      << "SetLocaleInfoW failed with error " << GetLastError();
}

class UserSeparator : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t separator[4] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4), 0);
    saved_ = separator;
  }

  void TearDown() override {
    SetUserSeparator(saved_);
    ReadDecimalSymbol();  // back to the user's own for the tests that follow in this process
  }

 private:
  std::wstring saved_;
};

struct Setting {
  const char* name;
  const wchar_t* separator;
  char symbol;
};

std::ostream& operator<<(std::ostream& out, const Setting& row) { return out << row.name; }

class DecimalSymbolWindowsTest : public UserSeparator,
                                 public testing::WithParamInterface<Setting> {};

TEST_P(DecimalSymbolWindowsTest, ReadsThisSymbol) {
  const Setting& row = GetParam();
  SetUserSeparator(row.separator);
  ReadDecimalSymbol();
  EXPECT_EQ(DecimalSymbol(), row.symbol) << row.name;
}

// Only a separator of one byte in UTF-8 is taken; any other gives ".".
INSTANTIATE_TEST_SUITE_P(Cases, DecimalSymbolWindowsTest,
                         testing::Values(Setting{"Comma", L",", ','}, Setting{"Point", L".", '.'},
                                         Setting{"Apostrophe", L"'", '\''},
                                         Setting{"TwoCharacters", L",,", '.'},
                                         Setting{"ArabicDecimalSeparator", L"\u066B", '.'},
                                         Setting{"LatinSmallEWithAcute", L"\u00E9", '.'}),
                         RowName());

using SeparatorChangeWindowsTest = UserSeparator;

// Only the scientific form uses the separator; a change applies from the next text on.
TEST_F(SeparatorChangeWindowsTest, ChangesScientificTextsOnly) {
  SetUserSeparator(L",");
  ReadDecimalSymbol();
  EXPECT_EQ(CountToText(Extended(123456789012345678)), "1,23456789012346E17");
  EXPECT_EQ(CountToText(values::PowerOfTwo(64)), "1,84467440737096E19");
  EXPECT_EQ(CountToText(Extended(123456789012345)), "123456789012345");

  SetUserSeparator(L".");
  ReadDecimalSymbol();
  EXPECT_EQ(CountToText(Extended(123456789012345678)), "1.23456789012346E17");
}

}  // namespace
