// Products of long numbers by number-theoretic transforms: the convolution of their words modulo
// three primes of the word's size, put back together by the Chinese remainders. It takes a time
// that grows as n log n where cpp_int's Karatsuba grows as n^1.58.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"

namespace exact {

// Whether MultiplyByTransforms takes numbers of this many words (up to 2^24 of them, together), and
// MultiplyModuloWrap a wrap of aWords + bWords words.
bool FitsTransforms(std::size_t aWords, std::size_t bWords);
// product[0, aWords + bWords) = a · b, the words low first.
void MultiplyByTransforms(const Word* a, std::size_t aWords, const Word* b, std::size_t bWords,
                          Word* product);
// product[0, length) = a · b modulo 2^(kWordBits length) - 1, for a power of two length of at
// least 2, aWords and bWords (and at most 2^24): the transforms' product of that length, without
// the words beyond, for a caller that needs only the low words or knows the product's range.
// The result is below 2^(kWordBits length), the modulus itself standing for 0 at times.
void MultiplyModuloWrap(const Word* a, std::size_t aWords, const Word* b, std::size_t bWords,
                        std::size_t length, Word* product);
// A factor's transforms of one length, made once for many wrapped products by it.
class PreparedFactor {
 public:
  PreparedFactor() = default;
  // For products modulo 2^(kWordBits length) - 1, length as for MultiplyModuloWrap.
  PreparedFactor(const Word* x, std::size_t words, std::size_t length);
  std::size_t Length() const { return length_; }
  // product[0, length) = x · b modulo 2^(kWordBits length) - 1, b of at most length words.
  void MultiplyModuloWrap(const Word* b, std::size_t bWords, Word* product) const;

 private:
  std::size_t length_ = 0;
  std::array<std::vector<Word>, 3> transforms_;
};

}  // namespace exact
