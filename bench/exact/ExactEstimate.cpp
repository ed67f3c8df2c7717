// Prints the exact count's own estimate: exact-estimate N M [THREADS] writes the seconds and the
// peak bytes that SizeOfCount reckons, THREADS 0 (the default) for one a core.
#include <cstdio>
#include <cstdlib>

#include "core/2-exact/ExactSurjections.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: exact-estimate N M [THREADS]\n");
    return 2;
  }
  const auto n = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const auto m = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const unsigned threads = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 0;
  const exact::CountSize size = exact::SizeOfCount(n, m, exact::PoolThreads(threads));
  std::printf("%.6f %llu\n", size.estimatedSeconds,
              static_cast<unsigned long long>(size.peakBytes));
}
