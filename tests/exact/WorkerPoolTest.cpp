// The count's pool and its progress share: the shares a report hears, each at least a hundredth
// above the last and the whole once, and a pool that goes on whole after a step that failed.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/2-exact/WorkerPool.h"

namespace {

struct Shares {
  const char* name;
  std::vector<double> reported, heard;
};

class ProgressShareTest : public testing::TestWithParam<Shares> {};

TEST_P(ProgressShareTest, PassesOnAHundredthOrMoreAndTheWholeOnce) {
  std::vector<double> heard;
  exact::ProgressShare share([&heard](double done) { heard.push_back(done); });
  for (double done : GetParam().reported) share.Report(done);
  EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ProgressShareTest,
    testing::Values(Shares{"HundredthsAndLess", {0.005, 0.01, 0.015, 0.02, 0.5}, {0.01, 0.02, 0.5}},
                    Shares{"TheWholeOnce", {0.3, 1.0, 1.0}, {0.3, 1.0}},
                    Shares{"TheWholeJustAfterAShare", {0.995, 1.0}, {0.995, 1.0}},
                    Shares{"NothingBackwards", {0.4, 0.2, 0.41, 0.45}, {0.4, 0.45}}),
    [](const testing::TestParamInfo<Shares>& row) { return std::string(row.param.name); });

TEST(WorkerPoolTest, GoesOnWholeAfterAStepThatFailed) {
  exact::WorkerPool pool(4, nullptr);
  EXPECT_THROW(pool.ForEach(64,
                            [](std::size_t i, unsigned) {
                              if (i == 3) throw std::runtime_error("task 3");
                            }),
               std::runtime_error);
  EXPECT_NO_THROW(pool.ThrowIfStopped());
  std::atomic<std::size_t> ran{0};
  pool.ForEach(64, [&](std::size_t, unsigned) {
    pool.ThrowIfStopped();
    ++ran;
  });
  EXPECT_EQ(ran, 64u);
}

}  // namespace
