// The exact number of surjections from an N-set onto an M-set, M! · S(N, M), as a whole number:
// the true count beside the window's rounded one. Shares nothing with the Extended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace exact {

// What a count will need, known before it starts, so that a count too large for the machine can
// be refused with its size.
struct CountSize {
  std::uint64_t bits = 0;           // an upper bound on the count's length in binary
  std::uint64_t decimalDigits = 0;  // an upper bound on its length in decimal
  std::uint64_t peakBytes = 0;      // the most memory the count holds at once
  double estimatedSeconds = 0;      // on one core of a current desktop machine
};
CountSize SizeOfCount(std::uint32_t n, std::uint32_t m);

// A count is started only when it fits the memory it may hold and takes at most an hour.
constexpr double kLongestCountSeconds = 3600;
inline bool TooLargeToStart(const CountSize& size, std::uint64_t memoryBytes) {
  return size.peakBytes > memoryBytes || size.estimatedSeconds > kLongestCountSeconds;
}

// Called now and then, on the counting thread, with the share of the work done (0 to 1).
using ProgressReport = std::function<void(double done)>;

// The count in plain decimal digits, without sign or leading zeros: "1" for (0, 0), "0" when
// M > N or when exactly one of N and M is 0. Throws std::length_error for a count whose work
// cannot be addressed on this machine, std::bad_alloc when memory runs out: SizeOfCount tells
// beforehand.
std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m,
                                  const ProgressReport& progress = {});

}  // namespace exact
