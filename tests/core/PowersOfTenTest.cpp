// Each power of ten that scales a count must be the Extended value nearest to it: checked
// against MPFR's correctly rounded 10^k at 64 bits.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstddef>

#include "core/3-text/PowersOfTen.h"
#include "tests/support/ExtendedFromMpfr.h"
#include "tests/support/ExtendedText.h"

namespace {

Extended NearestPowerOfTen(unsigned long exponent) {
  mpfr_t power;
  mpfr_init2(power, 64);
  mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN);
  const Extended nearest = ExtendedFromMpfr(power);
  mpfr_clear(power);
  return nearest;
}

template <typename Table>
void ExpectNearest(const Table& table, unsigned long step) {
  for (std::size_t index = 0; index < table.size(); ++index) {
    const unsigned long exponent = step * index;
    EXPECT_EQ(ExtendedText(table[index]), ExtendedText(NearestPowerOfTen(exponent)))
        << "10^" << exponent;
  }
}

TEST(PowersOfTenTest, UpTo31) { ExpectNearest(kTenToThe, 1); }

TEST(PowersOfTenTest, MultiplesOf32) { ExpectNearest(kTenToThe32Times, 32); }

TEST(PowersOfTenTest, MultiplesOf512) { ExpectNearest(kTenToThe512Times, 512); }

}  // namespace
