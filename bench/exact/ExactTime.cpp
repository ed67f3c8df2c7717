// Times the exact count, digits included: exact-time N M [REPEATS [THREADS]] prints the best of
// the repeats in seconds and the number of digits; THREADS 0 (the default) for one a core.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/2-exact/ExactSurjections.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: exact-time N M [REPEATS [THREADS]]\n");
    return 2;
  }
  const auto n = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const auto m = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 1;
  exact::CountOptions options;
  options.threads = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 0;
  double best = 1e300;
  std::size_t digits = 0;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    digits = exact::SurjectionCountDigits(n, m, options).size();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  std::printf("%.9f %zu\n", best, digits);
}
