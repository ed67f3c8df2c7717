// The count's pool and its progress share: the shares a report hears, each at least a hundredth
// above the last and the whole once, a pool that goes on whole after a step that failed, on as
// many threads as asked, and every core being those the process may run on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/2-exact/WorkerPool.h"

#ifdef __linux__
#include <sched.h>
#endif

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

#ifdef EXACT_THREADS
// A pool runs on the threads asked for, the caller's among them: each task hears a thread below
// that number.
TEST(WorkerPoolTest, RunsOnTheThreadsAskedFor) {
  for (unsigned threads : {1u, 2u, 4u}) {
    exact::WorkerPool pool(threads, nullptr);
    EXPECT_EQ(pool.Threads(), threads);
    std::vector<std::atomic<bool>> ran(threads + 1);
    pool.ForEach(4096, [&](std::size_t, unsigned thread) {
      ran.at(std::min<std::size_t>(thread, threads)) = true;
    });
    EXPECT_FALSE(ran[threads]) << threads << " threads: a task on a thread beyond them";
  }
}

// One a core: at least one, wherever the system tells its cores; a number asked for as it is.
TEST(PoolThreadsTest, GivesOneACoreOrTheNumberAsked) {
  EXPECT_GE(exact::PoolThreads(0), 1u);
  EXPECT_EQ(exact::PoolThreads(3), 3u);
}

#ifdef __linux__
// Every core is those this process may run on: here only one (as under taskset).
TEST(PoolThreadsTest, TakesTheCoresThisProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int first = 0;
  while (!CPU_ISSET(first, &allowed)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned onOne = exact::PoolThreads(0);
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(onOne, 1u);
  EXPECT_EQ(exact::PoolThreads(0), unsigned(CPU_COUNT(&allowed)));
}
#endif
#endif

}  // namespace
