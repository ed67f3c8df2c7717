// The transforms go over the words as they are: each coefficient of the product is below
// n 2^(2 kWordBits), which the three primes' product exceeds for every length allowed. The primes
// are c 2^24 + 1, so that 2^24-th roots of unity exist modulo each; a quadratic non-residue g
// gives one, g^c. The forward transform leaves its values in bit-reversed order and the inverse
// takes them so, so that neither reorders.
#include "core/2-exact/TransformProduct.h"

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

// Decimation in frequency: natural order in, bit-reversed out.
void Forward(const MontgomeryField& field, const std::vector<Word>& roots, Word* values,
             std::size_t length) {
  for (std::size_t h = length / 2; h >= 2; h /= 2) {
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
  for (std::size_t h = 2; h < length; h *= 2) {
    for (std::size_t start = 0; start < length; start += 2 * h) {
      Word* low = values + start;
      Word* high = low + h;
      for (std::size_t j = 0; j < h; ++j) {
        const Word u = low[j], v = field.Multiply(high[j], roots[h + j]);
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

// The cyclic convolution of a and b modulo one prime, as integers below it.
void Convolution(const TransformPrime& transformPrime, const Word* a, std::size_t aWords,
                 const Word* b, std::size_t bWords, std::size_t length, Word* result) {
  const MontgomeryField field(transformPrime.prime);
  const Word odd = (transformPrime.prime - 1) >> kRootBits;
  // A primitive 2^kRootBits-th root, then one of the transform's length.
  Word root = field.Power(field.FromInteger(transformPrime.nonResidue), odd);
  for (std::size_t n = std::size_t(1) << kRootBits; n > length; n /= 2) {
    root = field.Multiply(root, root);
  }
  // The words go in as plain integers below the prime, and the roots in Montgomery form keep
  // them so; only the pointwise products leave a factor 1/R, which the last scaling takes out.
  std::vector<Word> fa(length, 0), fb;
  for (std::size_t i = 0; const Word word : std::span(a, aWords)) {
    fa[i++] = BelowPrime(word, field.Prime());
  }
  const std::vector<Word> roots = LevelRoots(field, root, length);
  Forward(field, roots, fa.data(), length);
  const bool square = a == b && aWords == bWords;
  if (!square) {
    fb.assign(length, 0);
    for (std::size_t i = 0; const Word word : std::span(b, bWords)) {
      fb[i++] = BelowPrime(word, field.Prime());
    }
    Forward(field, roots, fb.data(), length);
  }
  const Word* other = square ? fa.data() : fb.data();
  for (std::size_t i = 0; i < length; ++i) fa[i] = field.Multiply(fa[i], other[i]);
  Inverse(field, InverseLevelRoots(field, roots), fa.data(), length);
  // R^2 / length, so that a product by it gives x R / length.
  const Word inverse = field.ToInteger(field.Inverse(field.FromInteger(static_cast<Word>(length))));
  const Word scale = field.FromInteger(field.FromInteger(inverse));
  for (std::size_t i = 0; i < length; ++i) result[i] = field.Multiply(fa[i], scale);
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

void MultiplyByTransforms(const Word* a, std::size_t aWords, const Word* b, std::size_t bWords,
                          Word* product) {
  const std::size_t coefficients = aWords + bWords - 1;
  std::size_t length = 1;
  while (length < coefficients) length *= 2;
  std::array<std::vector<Word>, 3> residues;
  for (std::size_t k = 0; k < 3; ++k) {
    residues[k].resize(length);
    Convolution(kPrimes[k], a, aWords, b, bWords, length, residues[k].data());
  }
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
  // The product's words by its own extent: its last one takes the last carry.
  const std::span<Word> words(product, aWords + bWords);
  for (std::size_t i = 0; Word & word : words.first(coefficients)) {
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
  words.back() = carry[0];
}

}  // namespace exact
