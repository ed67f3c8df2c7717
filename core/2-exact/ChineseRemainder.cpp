// x = sum of c_i P / p_i mod P, P the product of the primes, c_i = r_i (P / p_i)^-1 mod p_i. A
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

}  // namespace

BigInteger FromResidues(const std::vector<Word>& residues, const std::vector<Word>& primes) {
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
  // The leaves: c_i.
  Level sums(primes.size());
  for (std::size_t i = 0; i < primes.size(); ++i) {
    const MontgomeryField field(primes[i]);
    const Word cofactor = field.FromInteger(cofactors[i].convert_to<Word>());
    sums[i] =
        field.ToInteger(field.Multiply(field.FromInteger(residues[i]), field.Inverse(cofactor)));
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
