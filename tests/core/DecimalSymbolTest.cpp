// The decimal separator from LC_NUMERIC of the environment, and the scientific texts that use
// it. The test locales are generated into the build tree (TEST_LOCALE_DIR).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/3-text/CountToText.h"
#include "core/3-text/DecimalSymbol.h"
#include "tests/support/ExtendedValues.h"
#include "tests/support/RowName.h"

namespace {

const char* const kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};

// Runs each test with the test locales and its own locale variables, and restores the
// environment and the separator afterwards.
class LocaleEnvironment : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    setenv("LOCPATH", TEST_LOCALE_DIR, 1);
  }

  void TearDown() override {
    setenv("LC_ALL", "C", 1);
    ReadDecimalSymbol();  // back to "." for the tests that follow in this process
    for (std::size_t i = 0; i < std::size(kLocaleVariables); ++i) {
      if (saved_[i]) {
        setenv(kLocaleVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kLocaleVariables[i]);
      }
    }
  }

  static void Use(const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

struct Settings {
  const char* name;
  const char* lcAll;
  const char* lcNumeric;
  const char* lang;
  char symbol;
};

std::ostream& operator<<(std::ostream& out, const Settings& row) { return out << row.name; }

class DecimalSymbolTest : public LocaleEnvironment, public testing::WithParamInterface<Settings> {};

TEST_P(DecimalSymbolTest, ReadsThisSymbol) {
  const Settings& row = GetParam();
  // A comma in force before, so that a "." comes from the row's settings and is no separator
  // left over from the settings read last.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  ReadDecimalSymbol();
  ASSERT_EQ(DecimalSymbol(), ',');
  unsetenv("LC_ALL");
  Use("LC_ALL", row.lcAll);
  Use("LC_NUMERIC", row.lcNumeric);
  Use("LANG", row.lang);
  ReadDecimalSymbol();
  EXPECT_EQ(DecimalSymbol(), row.symbol) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalSymbolTest,
    testing::Values(Settings{"NoSettings", nullptr, nullptr, nullptr, '.'},
                    Settings{"CLocale", "C", nullptr, nullptr, '.'},
                    Settings{"CommaFromLcAll", "de_DE.UTF-8", nullptr, nullptr, ','},
                    Settings{"CommaFromLcNumeric", nullptr, "de_DE.UTF-8", nullptr, ','},
                    Settings{"CommaFromLang", nullptr, nullptr, "de_DE.UTF-8", ','},
                    Settings{"LcAllBeforeLcNumeric", "C", "de_DE.UTF-8", nullptr, '.'},
                    Settings{"LcNumericBeforeLang", nullptr, "C", "de_DE.UTF-8", '.'},
                    Settings{"EmptyLcAllPassedOver", "", "de_DE.UTF-8", nullptr, ','},
                    Settings{"TwoByteRadix", "ps_AF.UTF-8", nullptr, nullptr, '.'},
                    Settings{"MissingLocale", "xx_XX.UTF-8", nullptr, nullptr, '.'},
                    Settings{"MalformedName", "/../de_DE.UTF-8", nullptr, nullptr, '.'}),
    RowName());

using SeparatorChangeTest = LocaleEnvironment;

// Only the scientific form uses the separator; a change applies from the next text on.
TEST_F(SeparatorChangeTest, ChangesScientificTextsOnly) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  ReadDecimalSymbol();
  EXPECT_EQ(CountToText(Extended(123456789012345678)), "1,23456789012346E17");
  EXPECT_EQ(CountToText(Extended(-123456789012345678)), "-1,23456789012346E17");
  EXPECT_EQ(CountToText(values::PowerOfTwo(64)), "1,84467440737096E19");
  EXPECT_EQ(CountToText(Extended(100000000000000000) * Extended(1000)), "1E20");
  EXPECT_EQ(CountToText(Extended(123456789012345)), "123456789012345");

  setenv("LC_ALL", "C", 1);
  ReadDecimalSymbol();
  EXPECT_EQ(CountToText(Extended(123456789012345678)), "1.23456789012346E17");
}

}  // namespace
