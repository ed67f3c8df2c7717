// The separator that the WebAssembly build reads for a POSIX locale name: each form of the name
// reaches its language, and a name with no language of its own gives none, never that of the
// JavaScript engine's default language (the tests run with LANG naming a comma language). The
// separator is worked out only when asked for, from the name read before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/3-text/RegionalSettings.h"
#include "tests/support/RowName.h"

namespace {

// Each test names its locale in LC_ALL alone, and gets the environment back afterwards.
class LocaleName : public testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      const char* value = std::getenv(kVariables[i]);
      saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(kVariables[i]);
    }
  }

  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) {
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
  }

 private:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::optional<std::string> saved_[std::size(kVariables)];
};

struct Name {
  const char* name;
  const char* lcAll;
  const char* separator;
};

std::ostream& operator<<(std::ostream& out, const Name& row) { return out << row.name; }

class RegionalSettingsWebTest : public LocaleName, public testing::WithParamInterface<Name> {};

TEST_P(RegionalSettingsWebTest, GivesThisSeparator) {
  const Name& row = GetParam();
  setenv("LC_ALL", row.lcAll, 1);
  EXPECT_EQ(ReadDecimalSeparator()(), row.separator) << row.name << ": LC_ALL=" << row.lcAll;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionalSettingsWebTest,
    testing::Values(Name{"LanguageAndTerritory", "it_IT", ","}, Name{"LanguageAlone", "de", ","},
                    Name{"WithCodeset", "de_DE.UTF-8", ","},
                    Name{"WithModifier", "it_IT@euro", ","},
                    Name{"WithCodesetAndModifier", "de_DE.ISO-8859-15@euro", ","},
                    Name{"PointLanguage", "en_US.UTF-8", "."},
                    Name{"SeparatorOfTwoBytes", "ps_AF.UTF-8", "\xd9\xab"},
                    Name{"CLocale", "C", ""}, Name{"CLocaleWithCodeset", "C.UTF-8", ""},
                    Name{"PosixLocale", "POSIX", ""}, Name{"UnknownLanguage", "xx_XX.UTF-8", ""},
                    Name{"NotALanguageTag", "/../de_DE.UTF-8", ""}, Name{"Empty", "", ""}),
    RowName());

// The separator is worked out later, but from the settings as they stood when they were read.
TEST_F(LocaleName, SeparatorIsThatOfTheSettingsRead) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const std::function<std::string()> separator = ReadDecimalSeparator();
  setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(separator(), ",");
}

}  // namespace
