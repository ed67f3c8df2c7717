// S(N, M) = sum over j <= M of (-1)^(M-j) j^N / (j! (M-j)!), modulo each prime. The binomials
// C(M, j) = C(M, M-j) pair the terms j and M - j, so the sum runs over half the row. Per prime:
// j^N raised only for the primes j, several in step (their exponent is the same), the others the
// product of two earlier powers; the row's binomials carried as a numerator and a denominator,
// so that one inversion serves the whole row. Several primes go through the row in step, since
// each step of the row waits on the last.
#include "core/2-exact/StirlingResidues.h"

#include <array>
#include <bit>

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

// powers[j] = j^N for j <= M, held in the field.
void FillPowers(const MontgomeryField& field, std::uint32_t n, const Factors& factors,
                Word* powers) {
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

// The residues of kPrimesInStep primes (the last ones repeated where fewer are left).
void ResiduesInStep(std::uint32_t n, std::uint32_t m, const Factors& factors,
                    const WorkerPool& pool,
                    const std::array<MontgomeryField, kPrimesInStep>& fields,
                    std::vector<Word>& powers, std::array<Word, kPrimesInStep>& numerators,
                    std::array<Word, kPrimesInStep>& denominators) {
  const std::size_t row = std::size_t(m) + 1;
  for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
    FillPowers(fields[lane], n, factors, powers.data() + lane * row);
  }
  // Over j <= J = M/2, the term c_j of C(M, j) = P_j / j!, P_j = M (M-1) ... (M-j+1); the sum of
  // c_i C(M, i) for i <= j is s_j / j!, s_j = j s_(j-1) + c_j P_j.
  const std::uint32_t half = m / 2;
  const bool even = m % 2 == 0;
  std::array<Word, kPrimesInStep> sum, numerator, denominator, j, upper;
  auto term = [&](std::size_t lane, std::uint32_t i) {
    const MontgomeryField& field = fields[lane];
    const Word* power = powers.data() + lane * row;
    Word c;
    if (!even) {
      c = field.Subtract(power[m - i], power[i]);
    } else if (i == m - i) {
      c = power[i];
    } else {
      c = field.Add(power[i], power[m - i]);
    }
    return i % 2 == 0 ? c : field.Negate(c);
  };
  for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
    sum[lane] = term(lane, 0);
    numerator[lane] = denominator[lane] = fields[lane].One();
    j[lane] = 0;
    upper[lane] = fields[lane].FromInteger(m);
  }
  for (std::uint32_t i = 1; i <= half; ++i) {
    // A row of millions is long enough for a stop to be awaited.
    if (i % kStepsBetweenStops == 0) pool.ThrowIfStopped();
    for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
      const MontgomeryField& field = fields[lane];
      j[lane] = field.Add(j[lane], field.One());
      numerator[lane] = field.Multiply(numerator[lane], upper[lane]);
      upper[lane] = field.Subtract(upper[lane], field.One());
      denominator[lane] = field.Multiply(denominator[lane], j[lane]);
      sum[lane] = field.MultiplyAdd(sum[lane], j[lane], term(lane, i), numerator[lane]);
    }
  }
  // S = (s_J / J!) / M!, M! = P_J (M-J)!, (M-J)! = J! or J! (J+1).
  for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
    const MontgomeryField& field = fields[lane];
    Word divisor = field.Multiply(denominator[lane], denominator[lane]);
    divisor = field.Multiply(divisor, numerator[lane]);
    if (m - half > half) divisor = field.Multiply(divisor, field.FromInteger(half + 1));
    numerators[lane] = field.ToInteger(sum[lane]);
    denominators[lane] = field.ToInteger(divisor);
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
    std::array<MontgomeryField, kPrimesInStep> fields;
    for (std::size_t lane = 0; lane < kPrimesInStep; ++lane) {
      fields[lane] = MontgomeryField(primes[std::min(first + lane, primes.size() - 1)]);
    }
    std::vector<Word>& own = powers[thread];
    own.resize(kPrimesInStep * (std::size_t(m) + 1));
    std::array<Word, kPrimesInStep> numerators, denominators;
    ResiduesInStep(n, m, factors, pool, fields, own, numerators, denominators);
    const std::size_t lanes = std::min(kPrimesInStep, primes.size() - first);
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      residues.numerators[first + lane] = numerators[lane];
      residues.denominators[first + lane] = denominators[lane];
    }
    if (primesDone) primesDone(lanes);
  });
  return residues;
}

}  // namespace exact
