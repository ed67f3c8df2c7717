// Times the count, which carries one binomial product from pass to pass, against the literal
// algorithm, which recomputes every binomial coefficient from j = 1, and prints how many times
// faster the count is at each (N, M). Times the same count on the software Extended too, and
// prints how many times slower it is than the configured Extended (the x87 where there is one).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/0-errors/Errors.h"
#include "core/1-extended/SoftExtended.h"
#include "core/2-counting/Surjections.h"
#include "tests/support/LiteralSurjections.h"

namespace {

struct CountArguments {
  std::int32_t N;
  std::int32_t M;
  bool literalTakesSeconds;  // one literal count is all the run can afford
};

// The longest count that runs to the end, the first M where every count overflows, an overflow
// in a term, one in the first Power, and a small count.
const std::vector<CountArguments> kCounts = {{1, 16378, true},
                                             {0, 16379, true},
                                             {1023, 10000, false},
                                             {2147483647, 2147483647, false},
                                             {20, 20, false}};

const std::string kSharedName = "Surjections";
const std::string kLiteralName = "LiteralSurjections";
const std::string kSoftwareName = "SoftwareSurjections";
const char* const kConfiguredExtended = SURIETTIVE_EXTENDED_IS_X87 ? "x87" : "software";

std::string Label(const CountArguments& count) {
  return std::to_string(count.N) + "/" + std::to_string(count.M);
}

Extended LiteralCount(std::int32_t N, std::int32_t M) { return LiteralSurjections(N, M); }

}  // namespace

// The count's own routine, built a second time on the software Extended (bench/CMakeLists.txt).
SoftExtended SoftwareSurjections(std::int32_t N, std::int32_t M);

namespace {

// A count that overflows is timed up to its EOverflow, as the user waits for it.
template <class Value>
void TimeCount(benchmark::State& state, Value (*count)(std::int32_t, std::int32_t), std::int32_t N,
               std::int32_t M) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(count(N, M));
    } catch (const EOverflow&) {
      benchmark::ClobberMemory();
    }
  }
}

// The console report, followed by the literal algorithm's time over the count's for each
// (N, M), both measured in this run.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  SpeedupReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds_[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
      }
    }
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    out << "\nLiteral algorithm against the count (" << kConfiguredExtended
        << " Extended), both timed in this run:\n";
    for (const CountArguments& count : kCounts) {
      const auto shared = seconds_.find(kSharedName + "/" + Label(count));
      const auto literal = seconds_.find(kLiteralName + "/" + Label(count));
      if (shared == seconds_.end() || literal == seconds_.end()) {
        continue;
      }
      out << "  (" << count.N << ", " << count.M << "): literal " << std::fixed
          << std::setprecision(3) << literal->second * 1e3 << " ms, count " << shared->second * 1e6
          << " us, ratio " << std::setprecision(0) << literal->second / shared->second << "\n";
    }
    out << "\nThe count on the software Extended against the " << kConfiguredExtended
        << " one, both timed in this run:\n";
    for (const CountArguments& count : kCounts) {
      const auto shared = seconds_.find(kSharedName + "/" + Label(count));
      const auto software = seconds_.find(kSoftwareName + "/" + Label(count));
      if (shared == seconds_.end() || software == seconds_.end()) {
        continue;
      }
      out << "  (" << count.N << ", " << count.M << "): software " << std::fixed
          << std::setprecision(3) << software->second * 1e6 << " us, " << kConfiguredExtended << " "
          << shared->second * 1e6 << " us, ratio " << std::setprecision(2)
          << software->second / shared->second << "\n";
    }
    ConsoleReporter::Finalize();
  }

 private:
  std::map<std::string, double> seconds_;
};

void RegisterCounts() {
  for (const CountArguments& count : kCounts) {
    benchmark::RegisterBenchmark((kSharedName + "/" + Label(count)).c_str(), TimeCount<Extended>,
                                 &Surjections, count.N, count.M)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((kSoftwareName + "/" + Label(count)).c_str(),
                                 TimeCount<SoftExtended>, &SoftwareSurjections, count.N, count.M)
        ->Unit(benchmark::kMicrosecond);
    auto* literal =
        benchmark::RegisterBenchmark((kLiteralName + "/" + Label(count)).c_str(),
                                     TimeCount<Extended>, &LiteralCount, count.N, count.M)
            ->Unit(benchmark::kMillisecond);
    if (count.literalTakesSeconds) {
      literal->Iterations(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RegisterCounts();
  SpeedupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
