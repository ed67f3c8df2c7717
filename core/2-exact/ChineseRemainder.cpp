// The primes go in blocks of a few dozen. Within a block, Garner's mixed radix in word arithmetic
// gives the block's value, y = v_0 + v_1 p_0 + v_2 p_0 p_1 + ..., built into a big number in one
// pass. Over the blocks, with B_k a block's product and P the product of all:
// x = sum of y_k P / B_k mod P, where y_k ≡ r_i / ((P / B_k) mod p_i) for the primes p_i of the
// block k.
// A tree of the blocks' products gives P; going down it, each node v gets (P / m_v) mod m_v from
// its parent's; going up, a node's sum is its two children's, each times the other child's
// product. Every big operation is on numbers of like size, where the library's fast
// multiplication and division pay. The nodes of a level are independent: a level at a time, its
// nodes on the pool's threads.
#include "core/2-exact/ChineseRemainder.h"

#include <algorithm>
#include <cstddef>

namespace exact {
namespace {

constexpr std::size_t kBlockPrimes = 32;

using Level = std::vector<BigInteger>;

// levels[0] holds the blocks' products, each level above the products of pairs of the one below
// (a last one without a partner goes up alone), the last level the product of all.
std::vector<Level> ProductTree(Level blocks, WorkerPool& pool) {
  std::vector<Level> levels{std::move(blocks)};
  while (levels.back().size() > 1) {
    const Level& below = levels.back();
    Level above((below.size() + 1) / 2);
    pool.ForEach(below.size() / 2, [&](std::size_t i, unsigned) {
      pool.ThrowIfStopped();
      above[i] = Multiply(below[2 * i], below[2 * i + 1]);
    });
    if (below.size() % 2 == 1) above.back() = below.back();
    levels.push_back(std::move(above));
  }
  return levels;
}

#ifdef EXACT_BIG_INTEGER_GMP
// (P / m_v) mod m_v for each leaf v of the tree: for the children a, b of a node v,
// (P / m_a) mod m_a = ((P / m_v) mod m_v) m_b mod m_a.
Level CofactorsOfLeaves(const std::vector<Level>& tree, WorkerPool& pool) {
  Level cofactors{BigInteger(1)};
  for (std::size_t k = tree.size() - 1; k-- > 0;) {
    const Level& below = tree[k];
    Level next(below.size());
    pool.ForEach(below.size(), [&](std::size_t i, unsigned) {
      pool.ThrowIfStopped();
      const std::size_t sibling = i ^ 1;
      if (sibling >= below.size()) {
        next[i] = cofactors[i / 2];
        return;
      }
      const Divisor divisor(below[i]);
      next[i] = divisor.Remainder(
          Multiply(divisor.Remainder(cofactors[i / 2]), divisor.Remainder(below[sibling])));
    });
    cofactors = std::move(next);
  }
  return cofactors;
}
#else
unsigned Bits(const BigInteger& x) { return x == 0 ? 0 : unsigned(msb(x)) + 1; }

// floor(x / 2^drop) mod 2^keep.
BigInteger BitsOf(const BigInteger& x, unsigned drop, unsigned keep) {
  return (x >> drop) & ((BigInteger(1) << keep) - 1);
}

// The same by a scaled remainder tree, as cpp_int divides slowly: each node v holds
// h_v ≈ frac(P / m_v^2) = ((P / m_v) mod m_v) / m_v in s_v bits, and for the children a, b of v,
// frac(P / m_a^2) = frac(h_v m_b^2): a product a node, of which only the words below s_v count,
// so that the transforms' product may wrap the higher ones onto the lowest. Every value is
// taken modulo 1, so that an error moves it only by its size: m_b^2 times the parent's, plus
// the child's own truncation and what the wrap adds below, each kept below a quarter of the
// child's bound, the bounds set from the leaves up so that a leaf's error stays below a quarter
// of 1 / m_v, where rounding h_v m_v gives the cofactor exactly.
Level CofactorsOfLeaves(const std::vector<Level>& tree, WorkerPool& pool) {
  const std::size_t top = tree.size() - 1;
  if (top == 0) return Level{BigInteger(1)};
  // The squares of the nodes that are a sibling, and each node's bound 2^-needs[k][i].
  std::vector<Level> squares(top);
  for (std::size_t k = 0; k < top; ++k) {
    squares[k].resize(tree[k].size());
    pool.ForEach(tree[k].size() / 2 * 2, [&](std::size_t i, unsigned) {
      pool.ThrowIfStopped();
      squares[k][i] = Multiply(tree[k][i], tree[k][i]);
    });
  }
  std::vector<std::vector<unsigned> > needs(top + 1);
  needs[0].resize(tree[0].size());
  for (std::size_t i = 0; i < tree[0].size(); ++i) needs[0][i] = Bits(tree[0][i]) + 2;
  for (std::size_t k = 0; k < top; ++k) {
    needs[k + 1].assign(tree[k + 1].size(), 0);
    for (std::size_t i = 0; i < tree[k].size(); ++i) {
      const std::size_t sibling = i ^ 1;
      const unsigned amplified = sibling < tree[k].size() ? Bits(squares[k][sibling]) : 0;
      needs[k + 1][i / 2] = std::max(needs[k + 1][i / 2], needs[k][i] + 2 + amplified);
    }
  }
  // The root's two children: h_a = frac(P / m_a^2) = frac(m_b / m_a), by a division.
  Level fractions(2);
  for (std::size_t i = 0; i < 2; ++i) {
    const unsigned bits = needs[top - 1][i] + 2;
    BigInteger quotient, remainder;
    Divisor(tree[top - 1][i]).Divide(tree[top - 1][i ^ 1] << bits, quotient, remainder);
    fractions[i] = BitsOf(quotient, 0, bits);
  }
  for (std::size_t k = top - 1; k-- > 0;) {
    const Level& below = tree[k];
    Level next(below.size());
    pool.ForEach(fractions.size(), [&](std::size_t v, unsigned) {
      pool.ThrowIfStopped();
      const unsigned parentBits = needs[k + 1][v] + 2;
      const BigInteger& parent = fractions[v];
      const std::size_t a = 2 * v, b = a + 1;
      if (b >= below.size()) {
        next[a] = BitsOf(parent, parentBits - (needs[k][a] + 2), needs[k][a] + 2);
        return;
      }
      // The wrap of W words adds below 2^(product's bits - W kWordBits) + 1, to stay below
      // 2^(parentBits - bits - 1) of the parent's units, for either child.
      std::size_t words = 2;
      for (const std::size_t child : {a, b}) {
        const unsigned bits = needs[k][child] + 2;
        const unsigned productBits = Bits(parent) + Bits(squares[k][child ^ 1]);
        while (words * kWordBits < std::max(parentBits, productBits + bits + 1 - parentBits)) {
          words *= 2;
        }
      }
      BigInteger first, second;
      MultiplyTwiceModuloWrap(parent, squares[k][b], squares[k][a], words, first, second);
      next[a] = BitsOf(first, parentBits - (needs[k][a] + 2), needs[k][a] + 2);
      next[b] = BitsOf(second, parentBits - (needs[k][b] + 2), needs[k][b] + 2);
    });
    fractions = std::move(next);
  }
  // (P / m_v) mod m_v = round(h_v m_v), modulo m_v.
  Level cofactors(fractions.size());
  pool.ForEach(fractions.size(), [&](std::size_t i, unsigned) {
    const unsigned bits = needs[0][i] + 2;
    BigInteger cofactor = (fractions[i] * tree[0][i] + (BigInteger(1) << (bits - 1))) >> bits;
    if (cofactor >= tree[0][i]) cofactor -= tree[0][i];
    cofactors[i] = std::move(cofactor);
  });
  return cofactors;
}
#endif

// The block's value y below its product, y (P / B) ≡ a_i / b_i (mod p_i), given
// cofactors[i] = (P / B) mod p_i.
BigInteger BlockValue(const Word* numerators, const Word* denominators, const Word* primes,
                      const Word* cofactors, std::size_t count) {
  std::vector<MontgomeryField> fields;
  // 1 / (b_i (P / B) p_0 p_1 ... p_(i-1)) mod p_i.
  std::vector<Word> inverses(count);
  for (std::size_t i = 0; i < count; ++i) {
    const MontgomeryField& field = fields.emplace_back(primes[i]);
    Word product =
        field.Multiply(field.FromInteger(denominators[i]), field.FromInteger(cofactors[i]));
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
    const Word scaled = field.Multiply(
        field.Multiply(field.FromInteger(denominators[i]), field.FromInteger(cofactors[i])),
        partial);
    const Word numerator = field.Subtract(field.FromInteger(numerators[i]), scaled);
    digits[i] = field.ToInteger(field.Multiply(numerator, inverses[i]));
  }
  BigInteger y = digits[count - 1];
  for (std::size_t k = count - 1; k-- > 0;) {
    y *= primes[k];
    y += digits[k];
  }
  return y;
}

}  // namespace

BigInteger FromResidues(const std::vector<Word>& numerators, const std::vector<Word>& denominators,
                        const std::vector<Word>& primes, WorkerPool& pool) {
  const std::size_t blocks = (primes.size() + kBlockPrimes - 1) / kBlockPrimes;
  Level blockProducts(blocks);
  pool.ForEach(blocks, [&](std::size_t k, unsigned) {
    BigInteger product = 1;
    for (std::size_t i = k * kBlockPrimes; i < std::min(primes.size(), (k + 1) * kBlockPrimes);
         ++i) {
      product *= primes[i];
    }
    blockProducts[k] = std::move(product);
  });
  const std::vector<Level> tree = ProductTree(std::move(blockProducts), pool);
  const Level cofactors = CofactorsOfLeaves(tree, pool);
  Level sums(blocks);
  std::vector<Word> primeCofactors(primes.size());
  pool.ForEach(blocks, [&](std::size_t k, unsigned) {
    pool.ThrowIfStopped();
    const std::size_t first = k * kBlockPrimes;
    const std::size_t count = std::min(primes.size() - first, kBlockPrimes);
    for (std::size_t i = first; i < first + count; ++i) {
      primeCofactors[i] = static_cast<Word>(cofactors[k] % primes[i]);
    }
    sums[k] = BlockValue(&numerators[first], &denominators[first], &primes[first],
                         &primeCofactors[first], count);
  });
  // Up: x_v = x_a m_b + x_b m_a, the two products of a node apart, as the last levels have few.
  for (std::size_t k = 0; k + 1 < tree.size(); ++k) {
    const Level& level = tree[k];
    Level products(sums.size() / 2 * 2);
    pool.ForEach(products.size(), [&](std::size_t i, unsigned) {
      pool.ThrowIfStopped();
      products[i] = Multiply(sums[i], level[i ^ 1]);
    });
    Level above((sums.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < sums.size(); i += 2) {
      above[i / 2] = std::move(products[i]);
      above[i / 2] += products[i + 1];
    }
    if (sums.size() % 2 == 1) above.back() = std::move(sums.back());
    sums = std::move(above);
  }
  return tree.size() == 1 ? sums[0] : BigInteger(sums[0] % tree.back()[0]);
}

}  // namespace exact
