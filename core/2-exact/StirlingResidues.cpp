// S(N, M) = sum over j <= M of (-1)^(M-j) j^N / (j! (M-j)!), modulo each prime. The binomials
// C(M, j) = C(M, M-j) pair the terms j and M - j, so the sum runs over half the row. Per prime:
// j^N raised only for the primes j, several in step (their exponent is the same), the others the
// product of two earlier powers; the row's binomials carried as a numerator and a denominator,
// so that one inversion serves the whole row. Several primes go through the row in step, since
// each step of the row waits on the last.
#include "core/2-exact/StirlingResidues.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "core/2-exact/WorkerPool.h"

namespace exact {
namespace {

// For each j <= M: 0 if j is 1 or prime, else j = factor · cofactor with factor prime; with the
// list of primes. The cofactors are kept, as a division for each j and prime would cost more
// than the product it serves.
struct Factors {
  std::vector<std::uint32_t> factor, cofactor;
  std::vector<std::uint32_t> primes;
};

Factors FactorsUpTo(std::uint32_t m) {
  Factors factors;
  factors.factor.assign(std::size_t(m) + 1, 0);
  factors.cofactor.assign(std::size_t(m) + 1, 0);
  for (std::uint32_t j = 2; j <= m; ++j) {
    if (factors.factor[j] != 0) continue;
    factors.primes.push_back(j);
    for (std::uint64_t k = std::uint64_t(j) * j; k <= m; k += j) {
      if (factors.factor[k] != 0) continue;
      factors.factor[k] = j;
      factors.cofactor[k] = static_cast<std::uint32_t>(k / j);
    }
  }
  return factors;
}

constexpr std::size_t kPowersInStep = 8;
constexpr std::size_t kPrimesInStep = 4;
constexpr std::uint32_t kStepsBetweenStops = 1u << 16;

// powers[j] = j^N for j <= M, held in the field. Kept out of the row's walk: inlined there, its
// eight lanes and the walks' four crowd the registers that WebAssembly's engines allocate.
[[gnu::noinline]] void FillPowers(const MontgomeryField& field, std::uint32_t n,
                                  const Factors& factors, Word* powers) {
  const std::uint32_t m = static_cast<std::uint32_t>(factors.factor.size() - 1);
  powers[0] = 0;
  powers[1] = field.One();
  const int topBit = std::bit_width(n) - 1;
  for (std::size_t first = 0; first < factors.primes.size(); first += kPowersInStep) {
    std::array<Word, kPowersInStep> base, power;
    for (std::size_t i = 0; i < kPowersInStep; ++i) {
      const std::size_t index = std::min(first + i, factors.primes.size() - 1);
      base[i] = power[i] = field.FromInteger(factors.primes[index]);
    }
    for (int bit = topBit - 1; bit >= 0; --bit) {
      for (std::size_t i = 0; i < kPowersInStep; ++i) power[i] = field.Multiply(power[i], power[i]);
      if ((n >> bit) & 1) {
        for (std::size_t i = 0; i < kPowersInStep; ++i) {
          power[i] = field.Multiply(power[i], base[i]);
        }
      }
    }
    for (std::size_t i = 0; i < kPowersInStep && first + i < factors.primes.size(); ++i) {
      powers[factors.primes[first + i]] = power[i];
    }
  }
  for (std::uint32_t j = 4; j <= m; ++j) {
    const std::uint32_t factor = factors.factor[j];
    if (factor != 0) powers[j] = field.Multiply(powers[factor], powers[factors.cofactor[j]]);
  }
}

// One prime's walk along the half row. Over j <= J = M/2, the pair of terms of C(M, j) = P_j / j!,
// P_j = M (M-1) ... (M-j+1), is (-1)^j c_j with c_j = j^N -/+ (M-j)^N, or the middle term alone;
// the sum of the terms for i <= j is s_j / j!, s_j = j s_(j-1) + c_j (-1)^j P_j, the sign carried
// by the numerator's factors -(M-j+1). Those factors and j go in as plain integers, below every
// prime: each step's products then drop one factor R, alike in P_j, j! and s_j, so the walk
// needs no counters in the field, and the fraction's R^(2J) is put back once at the end.
class RowWalk {
 public:
  RowWalk() = default;
  RowWalk(const MontgomeryField& field, const Word* powers, std::uint32_t m)
      : field_(field),
        powers_(powers),
        sum_(m % 2 != 0 ? Pair<true>(m, 0) : Pair<false>(m, 0)),
        numerator_(field.One()),
        denominator_(field.One()) {}

  void Step(std::uint32_t m, std::uint32_t j, Word c) {
    numerator_ = field_.Multiply(numerator_, field_.Prime() - (m - j + 1));
    denominator_ = field_.Multiply(denominator_, j);
    sum_ = field_.MultiplyAdd(sum_, j, c, numerator_);
  }
  template <bool kOddRow>
  Word Pair(std::uint32_t m, std::uint32_t j) const {
    return kOddRow ? field_.Subtract(powers_[m - j], powers_[j])
                   : field_.Add(powers_[j], powers_[m - j]);
  }
  Word Middle(std::uint32_t m) const { return powers_[m / 2]; }

  // After J steps: S = (s_J / J!) / M!, M! = P_J (M-J)!, (M-J)! = J! or J! (J+1), as integers.
  void Finish(std::uint32_t m, Word& numerator, Word& denominator) const {
    const std::uint32_t half = m / 2;
    Word divisor = field_.Multiply(denominator_, denominator_);
    divisor = field_.Multiply(divisor, half % 2 == 0 ? numerator_ : field_.Negate(numerator_));
    if (m - half > half) divisor = field_.Multiply(divisor, field_.FromInteger(half + 1));
    const Word r = field_.FromInteger(field_.One());  // R, held in the field
    divisor = field_.Multiply(divisor, field_.Power(r, 2 * std::uint64_t(half)));
    numerator = field_.ToInteger(sum_);
    denominator = field_.ToInteger(divisor);
  }

 private:
  MontgomeryField field_;
  const Word* powers_ = nullptr;
  Word sum_ = 0, numerator_ = 0, denominator_ = 0;
};

// The residues of kPrimesInStep primes (the last ones repeated where fewer are left).
void ResiduesInStep(std::uint32_t n, std::uint32_t m, const Factors& factors,
                    const WorkerPool& pool,
                    const std::array<MontgomeryField, kPrimesInStep>& fields,
                    std::vector<Word>& powers, std::array<Word, kPrimesInStep>& numerators,
                    std::array<Word, kPrimesInStep>& denominators) {
  const std::size_t row = std::size_t(m) + 1;
  std::array<RowWalk, kPrimesInStep> walks;
  for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
    FillPowers(fields[lane], n, factors, powers.data() + lane * row);
    walks[lane] = RowWalk(fields[lane], powers.data() + lane * row, m);
  }
  // The lanes named one by one and the row's parity fixed, so that each walk's state stays in
  // registers and its step has no branch; an even row's middle term comes last, alone.
  const auto walkAll = [&]<bool kOddRow, std::size_t... lane>(std::bool_constant<kOddRow>,
                                                              std::index_sequence<lane...>) {
    const std::uint32_t pairs = kOddRow ? m / 2 : m / 2 - 1;
    // A row of millions is long enough for a stop to be awaited: between stretches of the walk.
    for (std::uint32_t first = 1; first <= pairs; first += kStepsBetweenStops) {
      pool.ThrowIfStopped();
      const std::uint32_t last = std::min(pairs, first + (kStepsBetweenStops - 1));
      for (std::uint32_t j = first; j <= last; ++j) {
        (walks[lane].Step(m, j, walks[lane].template Pair<kOddRow>(m, j)), ...);
      }
    }
    if (!kOddRow) (walks[lane].Step(m, m / 2, walks[lane].Middle(m)), ...);
  };
  if (m % 2 != 0) {
    walkAll(std::true_type(), std::make_index_sequence<kPrimesInStep>());
  } else {
    walkAll(std::false_type(), std::make_index_sequence<kPrimesInStep>());
  }
  for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
    walks[lane].Finish(m, numerators[lane], denominators[lane]);
  }
}

}  // namespace

Residues StirlingResidues(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes,
                          WorkerPool& pool, const std::function<void(std::size_t)>& primesDone) {
  const Factors factors = FactorsUpTo(m);
  // Each thread's own powers, made when it first takes a step.
  std::vector<std::vector<Word>> powers(pool.Threads());
  Residues residues{std::vector<Word>(primes.size()), std::vector<Word>(primes.size())};
  const std::size_t steps = (primes.size() + kPrimesInStep - 1) / kPrimesInStep;
  pool.ForEach(steps, [&](std::size_t step, unsigned thread) {
    pool.ThrowIfStopped();
    const std::size_t first = step * kPrimesInStep;
    // Checked indexing where a step meets the primes and the residues, a few times a row: a wrong
    // bound throws rather than write past them.
    std::array<MontgomeryField, kPrimesInStep> fields;
    for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
      fields[lane] = MontgomeryField(primes.at(std::min(first + lane, primes.size() - 1)));
    }
    std::vector<Word>& own = powers[thread];
    own.resize(kPrimesInStep * (std::size_t(m) + 1));
    std::array<Word, kPrimesInStep> numerators, denominators;
    ResiduesInStep(n, m, factors, pool, fields, own, numerators, denominators);
    const std::size_t lanes = std::min(kPrimesInStep, primes.size() - first);
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      residues.numerators.at(first + lane) = numerators[lane];
      residues.denominators.at(first + lane) = denominators[lane];
    }
    if (primesDone) primesDone(lanes);
  });
  return residues;
}

}  // namespace exact
