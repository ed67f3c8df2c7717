// The core's Power, Binomial and Surjections against the MPFR reference: the same bits, or an
// overflow on both sides.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>

#include "core/0-errors/Errors.h"
#include "core/2-counting/Surjections.h"
#include "tests/reference/CountPairs.h"
#include "tests/reference/ExtendedBits.h"
#include "tests/reference/Mismatches.h"
#include "tests/reference/RealText.h"
#include "tests/reference/ReferenceSurjections.h"

#if SURIETTIVE_EXTENDED_IS_X87
#include <cfenv>
#endif

namespace reference {
namespace {

// Runs the core and the MPFR reference on the same arguments and reports where they differ.
// RunCore turns a core call into a CoreOutcome: a value, an overflow or an unexpected error. Agree
// sets it against the reference's variant, and disagreements are collected as text in a Mismatches
// object. The pairs for the counts come from generators, while the tests of coefficients and
// powers build their own argument lists. One further test checks that an overflow leaves nothing
// behind that would spoil the next count.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Either an Extended result or an overflow; anything else the core throws is a failure.
struct CoreOutcome {
  bool overflowed = false;
  Extended value;
  std::string otherError;
};

template <class Routine>
CoreOutcome RunCore(Routine routine) {
  CoreOutcome outcome;
#if SURIETTIVE_EXTENDED_IS_X87
  // The flags are sticky, so they are cleared first; otherwise one left by an earlier call could
  // be blamed on this routine.
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
  try {
    outcome.value = routine();
  } catch (const EOverflow& error) {
    outcome.overflowed = true;
    if (error.Message() != "Floating point overflow") outcome.otherError = error.Message();
#if SURIETTIVE_EXTENDED_IS_X87
    // The next count must start clean.
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO) != 0) {
      outcome.otherError = "floating-point flags left set after the overflow";
    }
#endif
  } catch (const std::exception& error) {
    outcome.otherError = std::string("unexpected error: ") + error.what();
  }
  return outcome;
}

std::string Show(const CoreOutcome& outcome) {
  if (!outcome.otherError.empty()) return outcome.otherError;
  if (outcome.overflowed) return "EOverflow";
  // The bit pattern stands beside the decimal text so that values which print alike can be told
  // apart.
  return Show(RealFrom(outcome.value)) + " [" + HexPattern(outcome.value) + "]";
}

std::string ShowReference(const Checked<Real>& outcome) {
  if (std::holds_alternative<OverflowSite>(outcome)) return Show(outcome);
  const Extended value = ExtendedFrom(std::get<Real>(outcome));
  return Show(outcome) + " [" + HexPattern(value) + "]";
}

// An unexpected error is a disagreement even when the reference overflowed too. Values are
// compared as bits, so 0 and -0 differ, which a numeric comparison would not notice. The
// reference's overflow site is not compared, as CoreOutcome has no place for one.
bool Agree(const CoreOutcome& core, const Checked<Real>& expected) {
  if (!core.otherError.empty()) return false;
  if (std::holds_alternative<OverflowSite>(expected)) return core.overflowed;
  return !core.overflowed && BitsOf(core.value) == BitsOf(ExtendedFrom(std::get<Real>(expected)));
}

void CompareCounts(const std::string& group, const std::vector<CountPair>& pairs) {
  Mismatches mismatches(group);
  mismatches.Check(pairs.size());
  for (const CountPair& pair : pairs) {
    // The leading :: selects the core's routine. Inside this namespace the plain name would find
    // the reference's, and the test would compare the reference with itself.
    const CoreOutcome core = RunCore([&] { return ::Surjections(pair.N, pair.M); });
    const Checked<Real> expected =
        reference::Surjections(pair.N, pair.M, LiteralWhereCheap(pair.M));
    if (!Agree(core, expected)) {
      std::ostringstream line;
      line << "Surjections(" << pair.N << ", " << pair.M << "): core " << Show(core)
           << ", reference " << ShowReference(expected);
      mismatches.Add(line.str());
    }
  }
}

TEST(SurjectionsDifferential, SmallPairs) { CompareCounts("small pairs", SmallPairs()); }

TEST(SurjectionsDifferential, RoundingPairs) { CompareCounts("M 60 to 80", RoundingPairs()); }

TEST(SurjectionsDifferential, OverflowBoundaries) {
  CompareCounts("overflow boundaries", OverflowBoundaryPairs());
}

TEST(SurjectionsDifferential, ExtremeIntegers) {
  CompareCounts("extreme Integers", ExtremePairs());
}

TEST(SurjectionsDifferential, RandomPairs) { CompareCounts("random pairs", RandomPairs()); }

TEST(SurjectionsDifferential, CountAfterAnOverflowStartsClean) {
  Mismatches mismatches("count after an overflow");
  for (const CountPair failing : {CountPair{8192, 2}, CountPair{0, 16379}, CountPair{1023, 10000},
                                  CountPair{kLargest, kLargest}}) {
    // The outcome is dropped, as this call is only there to overflow. The four pairs do so in
    // different operations: a squaring, a binomial product, a term and a power product. The count
    // that follows must be 8 - 2 = 6.
    RunCore([&] { return ::Surjections(failing.N, failing.M); });
    const CoreOutcome next = RunCore([] { return ::Surjections(3, 2); });
    if (next.overflowed || !next.otherError.empty() || BitsOf(next.value) != BitsOf(Extended(6))) {
      mismatches.Add("Surjections(3, 2) after Surjections(" + std::to_string(failing.N) + ", " +
                     std::to_string(failing.M) + "): " + Show(next));
    }
  }
}

TEST(BinomialDifferential, Coefficients) {
  Mismatches mismatches("Binomial");
  std::vector<std::pair<std::int32_t, std::int32_t>> arguments;
  for (std::int32_t m = 1; m <= 130; ++m) {
    for (std::int32_t k = -2; k <= m; ++k) arguments.push_back({m, k});
  }
  for (const std::int32_t m : {1000, 16378, 16379, 65536, kLargest}) {
    // These k include both sides of the steps where overflow first strikes, 714 for the largest m
    // and 8129 for m = 16379.
    for (const std::int32_t k : {1, 2, 500, 713, 714, 715, 8128, 8129, 8130}) {
      if (k < m) arguments.push_back({m, k});
    }
  }
  mismatches.Check(arguments.size());
  for (const auto& [m, k] : arguments) {
    const CoreOutcome core = RunCore([m = m, k = k] { return ::Binomial(m, k); });
    const Checked<Real> expected = reference::Binomial(m, k);
    if (!Agree(core, expected)) {
      mismatches.Add("Binomial(" + std::to_string(m) + ", " + std::to_string(k) + "): core " +
                     Show(core) + ", reference " + ShowReference(expected));
    }
  }
}

// Bases of 1 or more in magnitude, as the count uses them, so that no power nears the
// denormal range.
std::vector<Extended> PowerBases() {
  std::vector<Extended> bases;
  for (int base = 1; base <= 300; ++base) {
    bases.push_back(Extended(base));
    bases.push_back(Extended(-base));
  }
  bases.push_back(Extended(kLargest));
  bases.push_back(Extended(16379));
  std::mt19937_64 random(16384);
  for (int k = 0; k < 300; ++k) {
    // The exponent field runs from 16383 to 16446, which with the bias of 16383 means magnitudes
    // from 1 to below 2^64. The OR sets the integer bit that a normal number needs. The
    // generator's fixed seed repeats the same bases in every run.
    const ExtendedBits bits{random() % 5 == 0, static_cast<std::uint16_t>(16383 + random() % 64),
                            random() | 0x8000000000000000ull};
    bases.push_back(ExtendedFrom(bits));
  }
  return bases;
}

std::vector<std::int32_t> PowerExponents() {
  std::vector<std::int32_t> exponents = {std::numeric_limits<std::int32_t>::min(),
                                         -5,
                                         kLargest,
                                         kLargest - 1,
                                         8191,
                                         8192,
                                         16383,
                                         16384};
  for (std::int32_t n = -1; n <= 70; ++n) exponents.push_back(n);
  std::mt19937_64 random(8192);
  for (int k = 0; k < 40; ++k) {
    // A shift of 33 to 63 leaves between 31 bits and 1, so the cast cannot give a negative number,
    // and exponents of varied length are drawn.
    exponents.push_back(static_cast<std::int32_t>(random() >> (33 + random() % 31)));
  }
  return exponents;
}

TEST(PowerDifferential, Powers) {
  Mismatches mismatches("Power");
  const std::vector<Extended> bases = PowerBases();
  const std::vector<std::int32_t> exponents = PowerExponents();
  // 902 bases by 120 exponents make 108,240 pairs.
  mismatches.Check(bases.size() * exponents.size());
  for (const Extended x : bases) {
    for (const std::int32_t n : exponents) {
      const CoreOutcome core = RunCore([&] { return ::Power(x, n); });
      const Checked<Real> expected = reference::Power(RealFrom(x), n);
      if (!Agree(core, expected)) {
        mismatches.Add("Power(" + HexPattern(x) + " = " + Show(RealFrom(x)) + ", " +
                       std::to_string(n) + "): core " + Show(core) + ", reference " +
                       ShowReference(expected));
      }
    }
  }
}

}  // namespace
}  // namespace reference
