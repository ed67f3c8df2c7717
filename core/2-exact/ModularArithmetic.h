// Arithmetic modulo one odd number below half the machine word's range, in Montgomery form: the
// residues of the exact count are sums of products, and a product reduced this way needs no
// division. A 64-bit word where the compiler multiplies two of them into 128 bits, a 32-bit word
// where the machine word is 32 bits (Windows on 32 bits, WebAssembly).
#pragma once

#include <cstddef>
#include <cstdint>

namespace exact {

#if defined(__SIZEOF_INT128__) && UINTPTR_MAX > 0xffffffffu
using Word = std::uint64_t;
__extension__ typedef unsigned __int128 DoubleWord;
#else
using Word = std::uint32_t;
using DoubleWord = std::uint64_t;
#endif
constexpr int kWordBits = 8 * sizeof(Word);

// A value x is held as x·R mod p with R = 2^kWordBits, every held value below p. Needs p odd and
// below 2^(kWordBits - 1).
class MontgomeryField {
 public:
  MontgomeryField() = default;
  explicit MontgomeryField(Word prime)
      : prime_(prime),
        inverse_(InverseModuloR(prime)),
        one_(Word(0 - prime) % prime),
        rSquared_(static_cast<Word>(DoubleWord(one_) * one_ % prime)) {}

  Word Prime() const { return prime_; }
  Word One() const { return one_; }
  // Any word: x R^2 stays below p R.
  Word FromInteger(Word x) const { return Multiply(x, rSquared_); }
  Word ToInteger(Word x) const { return Reduce(x); }

  // t / R mod p, for any t below p·R.
  Word Reduce(DoubleWord t) const {
    const Word quotient = static_cast<Word>(t) * inverse_;
    const Word high = static_cast<Word>(t >> kWordBits);
    const Word subtrahend = static_cast<Word>((DoubleWord(quotient) * prime_) >> kWordBits);
    const Word difference = high - subtrahend;
    return high < subtrahend ? difference + prime_ : difference;
  }
  Word Multiply(Word a, Word b) const { return Reduce(DoubleWord(a) * b); }
  // a·b + c·d in one reduction.
  Word MultiplyAdd(Word a, Word b, Word c, Word d) const {
    return Reduce(DoubleWord(a) * b + DoubleWord(c) * d);
  }
  // Without branches, which the transforms' butterflies would take at random: a + b - p is
  // below p in magnitude, and below 2^(kWordBits - 1), so its sign is its top bit.
  Word Add(Word a, Word b) const {
    const Word difference = a + b - prime_;
    return difference + (prime_ & (0 - (difference >> (kWordBits - 1))));
  }
  Word Subtract(Word a, Word b) const { return a - b + (prime_ & (0 - Word(a < b))); }
  Word Negate(Word a) const { return a == 0 ? 0 : prime_ - a; }

  Word Power(Word base, std::uint64_t exponent) const {
    Word result = one_;
    for (; exponent != 0; exponent >>= 1) {
      if (exponent & 1) result = Multiply(result, base);
      base = Multiply(base, base);
    }
    return result;
  }
  // The inverse of a nonzero held value, by Fermat's little theorem.
  Word Inverse(Word a) const { return Power(a, prime_ - 2); }

 private:
  // p^-1 mod R by Newton's iteration, each step doubling the correct low bits.
  static Word InverseModuloR(Word p) {
    Word inverse = p;  // right to 3 bits for an odd p
    for (int bits = 3; bits < kWordBits; bits *= 2) inverse *= 2 - p * inverse;
    return inverse;
  }

  Word prime_ = 1;
  Word inverse_ = 1;
  Word one_ = 0;
  Word rSquared_ = 0;
};

// values[i] = values[i]^-1 in fields[i], for nonzero held values: several at once, as each
// inversion is a long chain of products that waits on itself.
inline void InvertEach(const MontgomeryField* fields, Word* values, std::size_t count) {
  constexpr std::size_t kInStep = 4;
  for (std::size_t first = 0; first < count; first += kInStep) {
    const std::size_t lanes = count - first < kInStep ? count - first : kInStep;
    Word base[kInStep], result[kInStep];
    for (std::size_t i = 0; i < lanes; ++i) {
      base[i] = values[first + i];
      result[i] = fields[first + i].One();
    }
    // The exponents p - 2 differ, but all are below 2^kWordBits.
    for (int bit = kWordBits - 1; bit >= 0; --bit) {
      for (std::size_t i = 0; i < lanes; ++i) {
        const MontgomeryField& field = fields[first + i];
        result[i] = field.Multiply(result[i], result[i]);
        const Word factor = ((field.Prime() - 2) >> bit) & 1 ? base[i] : field.One();
        result[i] = field.Multiply(result[i], factor);
      }
    }
    for (std::size_t i = 0; i < lanes; ++i) values[first + i] = result[i];
  }
}

}  // namespace exact
