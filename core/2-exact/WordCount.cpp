// The count modulo the word's range: onto two 2^N - 2; else the cheaper of the sum over j of
// (-1)^(M-j) C(M, j) j^N, each power by squaring, and, for M near N, a recurrence over the cells
// that reach (N, M): S(N, M)'s times M! from a table where S fits one word, else the count's own.
#include "core/2-exact/WordCount.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace exact {
namespace {

// M! for the M whose factorial fits the pair: M! <= count < 2^128.
constexpr std::uint32_t kLongestFactorial = 34;
constexpr std::array<WordPair, kLongestFactorial + 1> kFactorials = [] {
  std::array<WordPair, kLongestFactorial + 1> factorials{1};
  for (std::uint32_t m = 1; m <= kLongestFactorial; ++m) factorials[m] = factorials[m - 1] * m;
  return factorials;
}();

int BitWidth(WordPair x) {
  const auto high = std::uint64_t(x >> 32 >> 32);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(std::uint64_t(x));
}

// The recurrences along the diagonals d = n - k, 0 <= d <= N - M: the row n holds the cells
// (n, n - d) in r[1 + d], from (n - 1, n - d) in r[d] (r[0] stays 0) and (n - 1, n - d - 1) in
// r[1 + d]; the cell (N, M) ends in r[N - M + 1]. A window that does not move, of the same width
// every row, fixed when compiled: the compiler keeps the row in registers. Cells past k = M are
// counted too (the arithmetic wraps), and read by none that the count needs.
template <class Unsigned, class Step, std::size_t kWidth>
Unsigned DiagonalsOfWidth(std::uint32_t n, Step step) {
  std::array<Unsigned, kWidth + 1> r{0, 1};  // (0, 0) is 1 for both recurrences
  for (std::uint32_t i = 1; i <= n; ++i) {
    for (std::size_t d = kWidth; d-- > 0;) r[1 + d] = step(Unsigned(i - d), r[d], r[1 + d]);
  }
  return r[kWidth];
}

constexpr std::size_t kWidestFixed = 8;

template <class Unsigned, class Step>
Unsigned Diagonals(std::uint32_t n, std::uint32_t m, Step step) {
  const std::size_t width = n - m + 1;
  switch (width) {
    case 1:
      return DiagonalsOfWidth<Unsigned, Step, 1>(n, step);
    case 2:
      return DiagonalsOfWidth<Unsigned, Step, 2>(n, step);
    case 3:
      return DiagonalsOfWidth<Unsigned, Step, 3>(n, step);
    case 4:
      return DiagonalsOfWidth<Unsigned, Step, 4>(n, step);
    case 5:
      return DiagonalsOfWidth<Unsigned, Step, 5>(n, step);
    case 6:
      return DiagonalsOfWidth<Unsigned, Step, 6>(n, step);
    case 7:
      return DiagonalsOfWidth<Unsigned, Step, 7>(n, step);
    default:  // kWidestFixed at most: WrappedCount sums the powers of any wider
      return DiagonalsOfWidth<Unsigned, Step, kWidestFixed>(n, step);
  }
}

// T(n, k) = k (T(n-1, k) + T(n-1, k-1)), the count itself.
template <class Unsigned>
Unsigned CountByRecurrence(std::uint32_t n, std::uint32_t m) {
  return Diagonals<Unsigned>(
      n, m, [](Unsigned k, Unsigned same, Unsigned fewer) { return k * (same + fewer); });
}

// S(n, k) = k S(n-1, k) + S(n-1, k-1).
std::uint64_t StirlingByRecurrence(std::uint32_t n, std::uint32_t m) {
  return Diagonals<std::uint64_t>(
      n, m,
      [](std::uint64_t k, std::uint64_t same, std::uint64_t fewer) { return k * same + fewer; });
}

template <class Unsigned>
Unsigned CountByPowerSum(std::uint32_t n, std::uint32_t m) {
  Unsigned sum = 0;
  std::uint64_t binomial = 1;  // C(M, j), below 2^34 for M < 35
  for (std::uint32_t j = 1; j <= m; ++j) {
    binomial = binomial * (m - j + 1) / j;
    Unsigned power = 1, base = j;
    for (std::uint32_t e = n; e != 0; e >>= 1, base *= base) {
      if (e & 1) power *= base;
    }
    const Unsigned term = Unsigned(binomial) * power;
    sum = (m - j) % 2 == 0 ? sum + term : sum - term;
  }
  return sum;
}

template <class Unsigned>
Unsigned WrappedCount(std::uint32_t n, std::uint32_t m) {
  if (m == 2) return (Unsigned(1) << (n - 1) << 1) - 2;
  // A cell of the recurrence in registers costs about a quarter of a squaring of a power. Wider
  // than those, the recurrence is never the cheaper where M^N fits the pair.
  const std::uint64_t width = n - m + 1;
  const std::uint64_t cells = width * n;
  const std::uint64_t squarings = std::uint64_t(m) * 2 * std::bit_width(n);
  if (width > kWidestFixed || cells > squarings * 4) return CountByPowerSum<Unsigned>(n, m);
  // S(N, M) <= M^N / M!: in one word, the cheaper recurrence.
  if (PowerFits(n, m, 64 + BitWidth(kFactorials[m]) - 1)) {
    return Unsigned(StirlingByRecurrence(n, m)) * Unsigned(kFactorials[m]);
  }
  return CountByRecurrence<Unsigned>(n, m);
}

std::string Decimal(std::uint64_t x) {
  char text[20];
  return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// x /= divisor, returning the remainder, with one division of 128 by 64 bits where the machine
// has it, where the compiler's own division of 128 bits would call a slow routine.
std::uint64_t DivideInPlace(WordPair& x, std::uint64_t divisor) {
  const auto high = std::uint64_t(x >> 32 >> 32);
  const auto low = std::uint64_t(x);
  const std::uint64_t highQuotient = high / divisor;
  std::uint64_t remainder = high % divisor, quotient;
#if defined(__x86_64__) && defined(__GNUC__)
  __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(remainder), "rm"(divisor));
#else
  const WordPair rest = (WordPair(remainder) << 32 << 32) | low;
  quotient = std::uint64_t(rest / divisor);
  remainder = std::uint64_t(rest % divisor);
#endif
  x = (WordPair(highQuotient) << 32 << 32) | quotient;
  return remainder;
}

std::string Decimal(WordPair x) {
  constexpr std::uint64_t kTen19 = 10000000000000000000u;
  if (x <= WordPair(~std::uint64_t(0))) return Decimal(std::uint64_t(x));
  // Groups of 19 digits from the right, each but the leading one padded with zeros.
  char text[40];
  char* start = text + sizeof text;
  while (x > WordPair(~std::uint64_t(0))) {
    std::uint64_t group = DivideInPlace(x, kTen19);
    for (int i = 0; i < 19; ++i, group /= 10) *--start = char('0' + group % 10);
  }
  for (auto leading = std::uint64_t(x); leading != 0; leading /= 10) {
    *--start = char('0' + leading % 10);
  }
  return std::string(start, text + sizeof text);
}

}  // namespace

bool PowerFits(std::uint32_t n, std::uint32_t m, int bits) {
  // 2^(w - 1) <= M < 2^w settles most without a logarithm, whose rounding gets a margin.
  const auto width = std::uint64_t(std::bit_width(m));
  const auto limit = std::uint64_t(bits);
  if (n * width <= limit) return true;
  if (n * (width - 1) >= limit) return n * (width - 1) == limit && std::has_single_bit(m);
  return double(n) * std::log2(double(m)) + 0.01 <= double(bits);
}

std::string WordCountDigits(std::uint32_t n, std::uint32_t m) {
  if (PowerFits(n, m, 64)) return Decimal(WrappedCount<std::uint64_t>(n, m));
  return Decimal(WrappedCount<WordPair>(n, m));
}

}  // namespace exact
