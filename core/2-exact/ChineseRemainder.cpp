// x = sum of c_i P / p_i mod P, P the product of the primes, c_i = r_i (P / p_i)^-1 mod p_i
// with r_i = a_i / b_i. A
// tree of products gives P; going down it, each node v gets (P / m_v) mod m_v from its parent's,
// which leaves (P / p_i) mod p_i at each prime; going up, a node's sum is its two children's,
// each times the other child's product. Every big operation is on numbers of like size, where
// the library's fast multiplication and division pay.
#include "core/2-exact/ChineseRemainder.h"

#include <cstddef>

namespace exact {
namespace {

using Level = std::vector<BigInteger>;

// levels[0] holds the primes, each level above the products of pairs of the one below (a last
// one without a partner goes up alone), the last level the product of all.
std::vector<Level> ProductTree(const std::vector<Word>& primes) {
  std::vector<Level> levels(1);
  for (Word p : primes) levels[0].emplace_back(p);
  while (levels.back().size() > 1) {
    const Level& below = levels.back();
    Level above((below.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < below.size(); i += 2) above[i / 2] = below[i] * below[i + 1];
    if (below.size() % 2 == 1) above.back() = below.back();
    levels.push_back(std::move(above));
  }
  return levels;
}

// Few primes: Garner's mixed radix, x = v_0 + v_1 p_0 + v_2 p_0 p_1 + ..., each v_i found modulo
// p_i from the ones before, in word arithmetic; the big number is then built in one pass.
constexpr std::size_t kMixedRadixPrimes = 24;

BigInteger FromResiduesMixedRadix(const std::vector<Word>& numerators,
                                  const std::vector<Word>& denominators,
                                  const std::vector<Word>& primes) {
  const std::size_t count = primes.size();
  std::vector<MontgomeryField> fields;
  // 1 / (b_i p_0 p_1 ... p_(i-1)) mod p_i.
  std::vector<Word> inverses(count);
  for (std::size_t i = 0; i < count; ++i) {
    const MontgomeryField& field = fields.emplace_back(primes[i]);
    Word product = field.FromInteger(denominators[i]);
    for (std::size_t k = 0; k < i; ++k)
      product = field.Multiply(product, field.FromInteger(primes[k]));
    inverses[i] = product;
  }
  InvertEach(fields.data(), inverses.data(), count);
  std::vector<Word> digits(count);
  for (std::size_t i = 0; i < count; ++i) {
    const MontgomeryField& field = fields[i];
    // v_0 + v_1 p_0 + ... + v_(i-1) p_0 ... p_(i-2) mod p_i, by Horner's rule.
    Word partial = 0;
    for (std::size_t k = i; k-- > 0;) {
      partial = field.MultiplyAdd(partial, field.FromInteger(primes[k]),
                                  field.FromInteger(digits[k]), field.One());
    }
    const Word numerator =
        field.Subtract(field.FromInteger(numerators[i]),
                       field.Multiply(field.FromInteger(denominators[i]), partial));
    digits[i] = field.ToInteger(field.Multiply(numerator, inverses[i]));
  }
  BigInteger x = digits[count - 1];
  for (std::size_t k = count - 1; k-- > 0;) {
    x *= primes[k];
    x += digits[k];
  }
  return x;
}

}  // namespace

BigInteger FromResidues(const std::vector<Word>& numerators, const std::vector<Word>& denominators,
                        const std::vector<Word>& primes) {
  if (primes.size() <= kMixedRadixPrimes) {
    return FromResiduesMixedRadix(numerators, denominators, primes);
  }
  const std::vector<Level> tree = ProductTree(primes);
  // Down: (P / m_v) mod m_v for each node v of a level.
  Level cofactors{BigInteger(1)};
  for (std::size_t k = tree.size() - 1; k-- > 0;) {
    const Level& below = tree[k];
    Level next(below.size());
    for (std::size_t i = 0; i < below.size(); ++i) {
      const std::size_t sibling = i ^ 1;
      next[i] = sibling < below.size() ? BigInteger(cofactors[i / 2] * below[sibling] % below[i])
                                       : cofactors[i / 2];
    }
    cofactors = std::move(next);
  }
  // The leaves: c_i = a_i / (b_i (P / p_i)) mod p_i.
  std::vector<MontgomeryField> fields;
  std::vector<Word> inverses;
  for (std::size_t i = 0; i < primes.size(); ++i) {
    const MontgomeryField& field = fields.emplace_back(primes[i]);
    inverses.push_back(field.Multiply(field.FromInteger(cofactors[i].convert_to<Word>()),
                                      field.FromInteger(denominators[i])));
  }
  InvertEach(fields.data(), inverses.data(), primes.size());
  Level sums(primes.size());
  for (std::size_t i = 0; i < primes.size(); ++i) {
    sums[i] =
        fields[i].ToInteger(fields[i].Multiply(fields[i].FromInteger(numerators[i]), inverses[i]));
  }
  // Up: x_v = x_a m_b + x_b m_a.
  for (std::size_t k = 0; k + 1 < tree.size(); ++k) {
    const Level& level = tree[k];
    Level above((sums.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < sums.size(); i += 2) {
      above[i / 2] = sums[i] * level[i + 1] + sums[i + 1] * level[i];
    }
    if (sums.size() % 2 == 1) above.back() = std::move(sums.back());
    sums = std::move(above);
  }
  return sums[0] % tree.back()[0];
}

}  // namespace exact
