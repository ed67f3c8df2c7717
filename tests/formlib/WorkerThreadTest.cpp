// Work on a thread of its own: its reports run on the window's thread in their order, an error
// that leaves it reaches the error guard there, and once stopped or destroyed none of its reports
// runs, the destruction waiting for the work to return.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/0-errors/Errors.h"
#include "formlib/WorkerThread.h"
#include "tests/formlib/NullFixture.h"

namespace {

class WorkerThreadTest : public NullWindowTest {
 protected:
  void SetUp() override {
    NullWindowTest::SetUp();
    application_->OnError = [this](const Exception& error, TObject* sender) {
      errors_.push_back(error.Message());
      senders_.push_back(sender);
    };
  }

  // The test is the loop: runs the posted calls until the work has returned, then those it left.
  void RunUntilFinished(const TWorkerThread& thread) {
    while (!thread.Finished()) {
      null_->RunPostedCalls();
      std::this_thread::yield();
    }
    null_->RunPostedCalls();
  }

  std::vector<std::string> errors_;
  std::vector<TObject*> senders_;
};

TEST_F(WorkerThreadTest, ReportsRunOnTheWindowsThreadInTheirOrder) {
  std::vector<int> reported;
  std::vector<std::thread::id> threads;
  std::thread::id workThread;
  TWorkerThread thread(form_, [&](const TWorkerThread::Context& context) {
    workThread = std::this_thread::get_id();
    for (int report = 0; report < 100; ++report) {
      context.Report([&, report] {
        reported.push_back(report);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  RunUntilFinished(thread);

  ASSERT_EQ(reported.size(), 100u);
  for (int report = 0; report < 100; ++report) EXPECT_EQ(reported[report], report);
  EXPECT_NE(workThread, std::this_thread::get_id()) << "the work ran on the window's thread";
  for (const std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(errors_.empty());
}

// As a handler's error does: with the form as sender, and the window goes on.
TEST_F(WorkerThreadTest, AnErrorOfTheWorkReachesTheErrorGuardOnTheWindowsThread) {
  struct Row {
    std::function<void()> fail;
    std::string message;
  };
  const Row rows[] = {{[] { throw std::length_error("too long"); }, "too long"},
                      {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
                      {[] { throw EOverflow(); }, "Floating point overflow"}};
  for (const Row& row : rows) {
    errors_.clear();
    TWorkerThread thread(form_, [&](const TWorkerThread::Context&) { row.fail(); });
    RunUntilFinished(thread);
    EXPECT_EQ(errors_, std::vector<std::string>{row.message});
  }
  EXPECT_EQ(senders_, std::vector<TObject*>(3, form_));
}

// The work runs until it is asked to stop, reporting all the while.
struct Endless {
  std::atomic<int> shown{0};
  TWorkerThread::Work work() {
    return [this](const TWorkerThread::Context& context) {
      while (!context.StopRequested()) {
        context.Report([this] { ++shown; });
      }
    };
  }
};

TEST_F(WorkerThreadTest, StoppedItsReportsRunNoMoreAndItsWorkReturns) {
  Endless endless;
  TWorkerThread thread(form_, endless.work());
  null_->WaitForPostedCall();

  thread.Stop();
  RunUntilFinished(thread);

  EXPECT_EQ(endless.shown, 0) << "a report ran after the stop";
  EXPECT_TRUE(thread.Finished());
}

TEST_F(WorkerThreadTest, DestroyedItWaitsForItsWorkAndDropsItsReports) {
  Endless endless;
  auto thread = std::make_unique<TWorkerThread>(form_, endless.work());
  null_->WaitForPostedCall();
  null_->RunPostedCalls();
  const int shownBefore = endless.shown;

  thread.reset();
  while (null_->RunPostedCalls() > 0) {
  }

  EXPECT_EQ(endless.shown, shownBefore);
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
