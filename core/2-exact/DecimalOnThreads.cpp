// x < 10^(L 2^k) is split by 10^(L 2^(k-1)) into a quotient and a remainder, each of those
// likewise, a level at a time, the pieces of a level on the threads at once; the 2^k pieces of L
// digits are then written each on its own. The divisions near the top are few and long, but
// below them the pieces outnumber the threads.
#include "core/2-exact/DecimalOnThreads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace exact {
namespace {

// Below this many bits one thread writes the digits sooner than the split would.
constexpr unsigned kSplitBits = 1u << 18;

unsigned Bits(const BigInteger& x) { return x == 0 ? 0 : unsigned(msb(x)) + 1; }

}  // namespace

std::string ToDecimal(const BigInteger& x, WorkerPool& pool) {
  const unsigned bits = Bits(x);
  if (pool.Threads() == 1 || bits < kSplitBits) return ToDecimal(x);
  // Twice as many pieces as threads, so that the longer ones do not hold up the rest.
  unsigned levels = 1;
  while ((1u << levels) < 2 * pool.Threads()) ++levels;
  const std::size_t pieces = std::size_t(1) << levels;
  const std::size_t digits = static_cast<std::size_t>(std::ceil(bits * std::log10(2.0))) + 1;
  const std::size_t leafDigits = (digits + pieces - 1) / pieces;
  // powers[k] = 10^(leafDigits 2^k), each raised on its own.
  std::vector<Divisor> powers;
  {
    std::vector<BigInteger> values(levels);
    pool.ForEach(levels, [&](std::size_t k, unsigned) {
      pool.ThrowIfStopped();
      values[k] = boost::multiprecision::pow(BigInteger(10), unsigned(leafDigits << k));
    });
    for (BigInteger& value : values) powers.emplace_back(std::move(value));
  }
  std::vector<BigInteger> level{x};
  for (unsigned k = levels; k-- > 0;) {
    std::vector<BigInteger> below(2 * level.size());
    pool.ForEach(level.size(), [&](std::size_t i, unsigned) {
      pool.ThrowIfStopped();
      powers[k].Divide(level[i], below[2 * i], below[2 * i + 1]);
    });
    level = std::move(below);
  }
  std::string text(pieces * leafDigits, '0');
  pool.ForEach(pieces, [&](std::size_t i, unsigned) {
    pool.ThrowIfStopped();
    const std::string piece = ToDecimal(level[i]);
    std::copy(piece.begin(), piece.end(),
              text.begin() + std::ptrdiff_t((i + 1) * leafDigits - piece.size()));
  });
  return text.substr(text.find_first_not_of('0'));
}

}  // namespace exact
