// The count modulo the word's range, by the cheaper of two ways: the recurrence
// T(n, k) = k (T(n-1, k) + T(n-1, k-1)) on the band of cells that reach T(N, M), for M near N,
// or the sum over j of (-1)^(M-j) C(M, j) j^N, each power by squaring.
#include "core/2-exact/WordCount.h"

#include <bit>
#include <charconv>

namespace exact {
namespace {

template <class Unsigned>
Unsigned CountByRecurrence(std::uint32_t n, std::uint32_t m) {
  Unsigned row[35] = {1};  // T(i, k) for the row i in hand; M! < 2^128, so M < 35
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t top = i < m ? i : m;
    const std::uint32_t bottom = m + i > n ? m + i - n : 1;  // the cells that reach (N, M)
    for (std::uint32_t k = top; k >= bottom; --k) row[k] = Unsigned(k) * (row[k] + row[k - 1]);
    row[0] = 0;
  }
  return row[m];
}

template <class Unsigned>
Unsigned PowerSum(std::uint32_t n, std::uint32_t m) {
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
  // A cell of the band costs about what a squaring of a power does.
  const std::uint64_t cells = std::uint64_t(n - m + 1) * m;
  const std::uint64_t squarings = std::uint64_t(m) * 2 * std::bit_width(n);
  return cells <= squarings ? CountByRecurrence<Unsigned>(n, m) : PowerSum<Unsigned>(n, m);
}

}  // namespace

std::uint64_t SingleWordCount(std::uint32_t n, std::uint32_t m) {
  return WrappedCount<std::uint64_t>(n, m);
}

WordPair WordPairCount(std::uint32_t n, std::uint32_t m) { return WrappedCount<WordPair>(n, m); }

std::string WordPairDecimal(WordPair x) {
  constexpr std::uint64_t kTen19 = 10000000000000000000u;
  char text[48];
  char* end = text + sizeof text;
  char* start = end;
  // Groups of 19 digits from the right, each but the leading one padded with zeros.
  while (x > WordPair(~std::uint64_t(0))) {
    std::uint64_t group = std::uint64_t(x % kTen19);
    x /= kTen19;
    for (int i = 0; i < 19; ++i, group /= 10) *--start = char('0' + group % 10);
  }
  char leading[20];
  const auto result = std::to_chars(leading, leading + sizeof leading, std::uint64_t(x));
  std::string digits(leading, result.ptr);
  digits.append(start, end);
  return digits;
}

}  // namespace exact
