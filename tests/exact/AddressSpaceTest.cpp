// A count whose work this machine cannot address is refused before it starts. Only a 32-bit
// address space (WebAssembly) meets such a count: the largest count of all holds about 10^12
// bytes, far from half of a 64-bit space.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "core/2-exact/ExactSurjections.h"

namespace {

TEST(AddressSpaceTest, RefusesACountBeyondHalfOfIt) {
  if (sizeof(std::size_t) > 4) GTEST_SKIP() << "no count comes near half of this address space";
  // About 2.8 * 10^9 bytes: beyond half of the 2^32, not beyond all of it.
  const exact::CountSize size = exact::SizeOfCount(20000000, 10000000);
  ASSERT_GT(size.peakBytes, std::numeric_limits<std::size_t>::max() / 2);
  ASSERT_LT(size.peakBytes, std::numeric_limits<std::size_t>::max() - 1);
  EXPECT_THROW(exact::SurjectionCountDigits(20000000, 10000000), std::length_error);
}

}  // namespace
