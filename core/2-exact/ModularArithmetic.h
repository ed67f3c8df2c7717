// Arithmetic modulo one odd number below half the machine word's range, in Montgomery form: the
// residues of the exact count are sums of products, and a product reduced this way needs no
// division. A 64-bit word where the compiler multiplies two of them into 128 bits, a 32-bit word
// where the machine word is 32 bits (Windows on 32 bits, WebAssembly).
#pragma once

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
  explicit MontgomeryField(Word prime) : prime_(prime), inverse_(InverseModuloR(prime)) {
    const Word rModP = static_cast<Word>((DoubleWord(1) << kWordBits) % prime);
    rSquared_ = static_cast<Word>((DoubleWord(rModP) << kWordBits) % prime);
    one_ = rModP;
  }

  Word Prime() const { return prime_; }
  Word One() const { return one_; }
  Word FromInteger(Word x) const { return Multiply(x % prime_, rSquared_); }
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
  Word Add(Word a, Word b) const {
    const Word sum = a + b;
    return sum >= prime_ ? sum - prime_ : sum;
  }
  Word Subtract(Word a, Word b) const { return a >= b ? a - b : a - b + prime_; }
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

  Word prime_;
  Word inverse_;
  Word rSquared_;
  Word one_;
};

}  // namespace exact
