// The transforms go over the words as they are: each coefficient of the product is below
// n 2^(2 kWordBits), which the three primes' product exceeds for every length allowed. The primes
// are c 2^24 + 1, so that 2^24-th roots of unity exist modulo each; a quadratic non-residue g
// gives one, g^c. The forward transform leaves its values in bit-reversed order and the inverse
// takes them so, so that neither reorders.
#include "core/2-exact/TransformProduct.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace exact {
namespace {

constexpr int kRootBits = 24;

struct TransformPrime {
  Word prime;
  Word nonResidue;
};

// From the largest down.
constexpr std::array<TransformPrime, 3> kPrimes =
    kWordBits > 32
        ? std::array<TransformPrime, 3>{{{Word(0x7ffffe0000000001u), 5},
                                         {Word(0x7fffef0000000001u), 5},
                                         {Word(0x7fffe90000000001u), 7}}}
        : std::array<TransformPrime, 3>{{{0x7f000001u, 3}, {0x7e000001u, 5}, {0x78000001u, 11}}};

// roots[h + j] = w^j for j < h, w a primitive (2h)-th root of unity, for each h < length: the
// twiddles of every level of the transform side by side.
std::vector<Word> LevelRoots(const MontgomeryField& field, Word root, std::size_t length) {
  std::vector<Word> roots(length);
  const std::size_t half = length / 2;
  Word power = field.One();
  for (std::size_t j = 0; j < half; ++j) {
    roots[half + j] = power;
    power = field.Multiply(power, root);
  }
  for (std::size_t h = half / 2; h >= 1; h /= 2) {
    for (std::size_t j = 0; j < h; ++j) roots[h + j] = roots[2 * (h + j)];
  }
  return roots;
}

// The same for the inverse root: w^-j = -w^(h-j), as w^h = -1.
std::vector<Word> InverseLevelRoots(const MontgomeryField& field, const std::vector<Word>& roots) {
  std::vector<Word> inverse(roots.size());
  for (std::size_t h = 1; h < roots.size(); h *= 2) {
    inverse[h] = field.One();
    for (std::size_t j = 1; j < h; ++j) inverse[h + j] = field.Negate(roots[2 * h - j]);
  }
  return inverse;
}

// Forward's levels h and q = h / 2 on the run from x: each value loaded and stored once for
// both.
void ForwardTwoLevels(const MontgomeryField& field, const Word* roots, Word* x, std::size_t h) {
  const std::size_t q = h / 2;
  for (std::size_t j = 0; j < q; ++j) {
    const Word x0 = x[j], x1 = x[j + q];
    const Word x2 = x[j + h], x3 = x[j + h + q];
    const Word rootQ = roots[q + j];
    const Word a0 = field.Add(x0, x2), a1 = field.Add(x1, x3);
    const Word a2 = field.Multiply(field.Subtract(x0, x2), roots[h + j]);
    const Word a3 = field.Multiply(field.Subtract(x1, x3), roots[h + q + j]);
    x[j] = field.Add(a0, a1);
    x[j + q] = field.Multiply(field.Subtract(a0, a1), rootQ);
    x[j + h] = field.Add(a2, a3);
    x[j + h + q] = field.Multiply(field.Subtract(a2, a3), rootQ);
  }
}

// Inverse's levels q and h = 2 q on the run from x, Forward's in reverse.
void InverseTwoLevels(const MontgomeryField& field, const Word* roots, Word* x, std::size_t q) {
  const std::size_t h = 2 * q;
  for (std::size_t j = 0; j < q; ++j) {
    const Word rootQ = roots[q + j];
    const Word b0 = x[j], b1 = field.Multiply(x[j + q], rootQ);
    const Word b2 = x[j + h], b3 = field.Multiply(x[j + h + q], rootQ);
    const Word a0 = field.Add(b0, b1), a1 = field.Subtract(b0, b1);
    const Word a2 = field.Multiply(field.Add(b2, b3), roots[h + j]);
    const Word a3 = field.Multiply(field.Subtract(b2, b3), roots[h + q + j]);
    x[j] = field.Add(a0, a2);
    x[j + h] = field.Subtract(a0, a2);
    x[j + q] = field.Add(a1, a3);
    x[j + h + q] = field.Subtract(a1, a3);
  }
}

// Decimation in frequency: natural order in, bit-reversed out. Two levels at a time.
void Forward(const MontgomeryField& field, const std::vector<Word>& roots, Word* values,
             std::size_t length) {
  std::size_t h = length / 2;
  for (; h >= 4; h /= 4) {
    for (std::size_t start = 0; start < length; start += 2 * h) {
      ForwardTwoLevels(field, roots.data(), values + start, h);
    }
  }
  for (; h >= 2; h /= 2) {
    for (std::size_t start = 0; start < length; start += 2 * h) {
      Word* low = values + start;
      Word* high = low + h;
      for (std::size_t j = 0; j < h; ++j) {
        const Word u = low[j], v = high[j];
        low[j] = field.Add(u, v);
        high[j] = field.Multiply(field.Subtract(u, v), roots[h + j]);
      }
    }
  }
  // The last level's root is 1.
  for (std::size_t start = 0; start + 1 < length; start += 2) {
    const Word u = values[start], v = values[start + 1];
    values[start] = field.Add(u, v);
    values[start + 1] = field.Subtract(u, v);
  }
}

// Decimation in time with the inverse roots: bit-reversed order in, natural out, times length.
void Inverse(const MontgomeryField& field, const std::vector<Word>& roots, Word* values,
             std::size_t length) {
  // The first level's root is 1.
  for (std::size_t start = 0; start + 1 < length; start += 2) {
    const Word u = values[start], v = values[start + 1];
    values[start] = field.Add(u, v);
    values[start + 1] = field.Subtract(u, v);
  }
  // Then two levels at a time, the last alone.
  std::size_t q = 2;
  for (; 2 * q < length; q *= 4) {
    for (std::size_t start = 0; start < length; start += 4 * q) {
      InverseTwoLevels(field, roots.data(), values + start, q);
    }
  }
  for (; q < length; q *= 2) {
    for (std::size_t start = 0; start < length; start += 2 * q) {
      Word* low = values + start;
      Word* high = low + q;
      for (std::size_t j = 0; j < q; ++j) {
        const Word u = low[j], v = field.Multiply(high[j], roots[q + j]);
        low[j] = field.Add(u, v);
        high[j] = field.Subtract(u, v);
      }
    }
  }
}

// x mod prime, for x below 3 primes (any word: the primes are above a third of the words).
Word BelowPrime(Word x, Word prime) {
  x = x >= prime ? x - prime : x;
  return x >= prime ? x - prime : x;
}

// The twiddles of each level h up to a length: the same for every longer length, so that one
// table serves every transform as short or shorter. Kept for each prime on each thread up to a
// length whose tables stay small beside the transforms' own vectors.
struct RootTables {
  std::vector<Word> roots, inverse;
};
constexpr std::size_t kKeptRootsLength = std::size_t(1) << 16;

RootTables MakeRootTables(const TransformPrime& transformPrime, const MontgomeryField& field,
                          std::size_t length) {
  const Word odd = (transformPrime.prime - 1) >> kRootBits;
  // A primitive 2^kRootBits-th root, then one of the transform's length.
  Word root = field.Power(field.FromInteger(transformPrime.nonResidue), odd);
  for (std::size_t n = std::size_t(1) << kRootBits; n > length; n /= 2) {
    root = field.Multiply(root, root);
  }
  RootTables tables{LevelRoots(field, root, length), {}};
  tables.inverse = InverseLevelRoots(field, tables.roots);
  return tables;
}

const RootTables& RootTablesFor(std::size_t prime, const MontgomeryField& field, std::size_t length,
                                RootTables& own) {
  if (length > kKeptRootsLength) {
    own = MakeRootTables(kPrimes[prime], field, length);
    return own;
  }
  thread_local std::array<RootTables, 3> kept;
  if (kept[prime].roots.size() < length) {
    kept[prime] = MakeRootTables(kPrimes[prime], field, std::max(length, std::size_t(256)));
  }
  return kept[prime];
}

// The transforms of one length modulo one of the primes. The words go in as plain integers below
// the prime, and the roots in Montgomery form keep them so; only the pointwise products leave a
// factor 1/R, which Back's scaling takes out.
class Transforms {
 public:
  Transforms(std::size_t prime, std::size_t length)
      : field_(kPrimes[prime].prime),
        length_(length),
        tables_(RootTablesFor(prime, field_, length, own_)) {}

  const MontgomeryField& Field() const { return field_; }
  std::vector<Word> Forward(const Word* x, std::size_t words) const {
    std::vector<Word> values(length_, 0);
    for (std::size_t i = 0; const Word word : std::span(x, words)) {
      values.at(i++) = BelowPrime(word, field_.Prime());
    }
    exact::Forward(field_, tables_.roots, values.data(), length_);
    return values;
  }
  // values[i] = values[i] other[i] / R.
  void Multiply(std::vector<Word>& values, const std::vector<Word>& other) const {
    for (std::size_t i = 0; i < length_; ++i) values[i] = field_.Multiply(values[i], other[i]);
  }
  // The pointwise products' convolution as integers below the prime.
  void Back(std::vector<Word>& values, Word* result) const {
    Inverse(field_, tables_.inverse, values.data(), length_);
    // R^2 / length, so that a product by it gives x R / length.
    const Word inverse =
        field_.ToInteger(field_.Inverse(field_.FromInteger(static_cast<Word>(length_))));
    const Word scale = field_.FromInteger(field_.FromInteger(inverse));
    for (std::size_t i = 0; i < length_; ++i) result[i] = field_.Multiply(values[i], scale);
  }

 private:
  MontgomeryField field_;
  std::size_t length_;
  RootTables own_;
  const RootTables& tables_;
};

// The cyclic convolution of a and b modulo one of the primes, as integers below it.
void Convolution(std::size_t prime, const Word* a, std::size_t aWords, const Word* b,
                 std::size_t bWords, std::size_t length, Word* result) {
  const Transforms transforms(prime, length);
  std::vector<Word> fa = transforms.Forward(a, aWords);
  if (a == b && aWords == bWords) {
    transforms.Multiply(fa, fa);
  } else {
    transforms.Multiply(fa, transforms.Forward(b, bWords));
  }
  transforms.Back(fa, result);
}

// Adds v at word position (0 or 1) of a three-word number that stays below 2^(3 kWordBits).
void AddAt(std::array<Word, 3>& sum, int position, DoubleWord v) {
  DoubleWord s = DoubleWord(sum[position]) + Word(v);
  sum[position] = Word(s);
  s = (s >> kWordBits) + sum[position + 1] + (v >> kWordBits);
  sum[position + 1] = Word(s);
  if (position == 0) sum[2] += Word(s >> kWordBits);
}

}  // namespace

bool FitsTransforms(std::size_t aWords, std::size_t bWords) {
  return aWords + bWords <= std::size_t(1) << kRootBits;
}

namespace {

// The coefficients of a convolution put together from their three residues with their carries
// into the product's words; returns the carry beyond.
std::array<Word, 3> CombineResidues(const std::array<std::vector<Word>, 3>& residues,
                                    std::span<Word> product) {
  // Garner: c = r0 + p0 t1 + p0 p1 t2, t1 = (r1 - r0) / p0 mod p1,
  // t2 = (r2 - r0 - p0 t1) / (p0 p1) mod p2; the primes' inverses held in Montgomery form, so
  // that a product with a plain integer gives a plain integer.
  const Word p0 = kPrimes[0].prime, p1 = kPrimes[1].prime, p2 = kPrimes[2].prime;
  const MontgomeryField field1(p1), field2(p2);
  const Word inverse01 = field1.Inverse(field1.FromInteger(p0));
  const Word inverse02 = field2.Inverse(field2.FromInteger(p0));
  const Word inverse12 = field2.Inverse(field2.FromInteger(p1));
  const DoubleWord p01 = DoubleWord(p0) * p1;
  std::array<Word, 3> carry{};
  for (std::size_t i = 0; Word & word : product) {
    const Word r0 = residues[0][i], r1 = residues[1][i], r2 = residues[2][i];
    const Word t1 = field1.Multiply(field1.Subtract(r1, BelowPrime(r0, p1)), inverse01);
    const Word u = field2.Multiply(field2.Subtract(r2, BelowPrime(r0, p2)), inverse02);
    const Word t2 = field2.Multiply(field2.Subtract(u, BelowPrime(t1, p2)), inverse12);
    AddAt(carry, 0, DoubleWord(p0) * t1 + r0);
    AddAt(carry, 0, DoubleWord(Word(p01)) * t2);
    AddAt(carry, 1, DoubleWord(Word(p01 >> kWordBits)) * t2);
    word = carry[0];
    carry = {carry[1], carry[2], 0};
    ++i;
  }
  return carry;
}

// The cyclic convolution of a and b of that length into product[0, coefficients); returns the
// carry beyond.
std::array<Word, 3> ConvolutionWords(const Word* a, std::size_t aWords, const Word* b,
                                     std::size_t bWords, std::size_t length,
                                     std::size_t coefficients, Word* product) {
  std::array<std::vector<Word>, 3> residues;
  for (std::size_t k = 0; k < 3; ++k) {
    residues[k].resize(length);
    Convolution(k, a, aWords, b, bWords, length, residues[k].data());
  }
  return CombineResidues(residues, std::span(product, coefficients));
}

// The cyclic convolution's words modulo 2^(kWordBits length) - 1, where 2^(kWordBits length) = 1:
// the carry beyond goes in at the bottom, until none is left (twice at most, as the second
// carry is at most 1).
void WrapCarry(std::array<Word, 3> carry, std::size_t length, Word* product) {
  while (carry[0] != 0 || carry[1] != 0) {
    const std::array<Word, 2> in{carry[0], carry[1]};
    carry = {};
    DoubleWord sum = 0;
    for (std::size_t i = 0; i < length && (i < 2 || sum != 0); ++i) {
      sum += DoubleWord(product[i]) + (i < 2 ? in[i] : 0);
      product[i] = Word(sum);
      sum >>= kWordBits;
    }
    carry[0] = Word(sum);
  }
}

}  // namespace

void MultiplyByTransforms(const Word* a, std::size_t aWords, const Word* b, std::size_t bWords,
                          Word* product) {
  const std::size_t coefficients = aWords + bWords - 1;
  std::size_t length = 1;
  while (length < coefficients) length *= 2;
  product[coefficients] = ConvolutionWords(a, aWords, b, bWords, length, coefficients, product)[0];
}

void MultiplyModuloWrap(const Word* a, std::size_t aWords, const Word* b, std::size_t bWords,
                        std::size_t length, Word* product) {
  WrapCarry(ConvolutionWords(a, aWords, b, bWords, length, length, product), length, product);
}

PreparedFactor::PreparedFactor(const Word* x, std::size_t words, std::size_t length)
    : length_(length) {
  for (std::size_t k = 0; k < 3; ++k) transforms_[k] = Transforms(k, length).Forward(x, words);
}

void PreparedFactor::MultiplyModuloWrap(const Word* b, std::size_t bWords, Word* product) const {
  std::array<std::vector<Word>, 3> residues;
  for (std::size_t k = 0; k < 3; ++k) {
    const Transforms transforms(k, length_);
    std::vector<Word> values = transforms.Forward(b, bWords);
    transforms.Multiply(values, transforms_[k]);
    residues[k].resize(length_);
    transforms.Back(values, residues[k].data());
  }
  WrapCarry(CombineResidues(residues, std::span(product, length_)), length_, product);
}

}  // namespace exact
