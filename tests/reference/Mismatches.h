// Collects the cases where the core and the reference differ: each is reported on one line,
// and a long run of them is cut short with a count.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace reference {

class Mismatches {
 public:
  explicit Mismatches(std::string group) : group_(std::move(group)) {}
  Mismatches(const Mismatches&) = delete;
  Mismatches& operator=(const Mismatches&) = delete;

  ~Mismatches() {
    if (count_ > kShown) {
      ADD_FAILURE() << group_ << ": " << count_ - kShown << " more mismatches not shown";
    }
  }

  void Add(const std::string& line) {
    if (++count_ <= kShown) ADD_FAILURE() << group_ << ": " << line;
  }

  void Check(std::size_t cases) const {
    // A generator that produced nothing would make the group pass without testing anything.
    EXPECT_GT(cases, 0u) << group_ << ": no cases generated";
  }

 private:
  static constexpr int kShown = 20;
  std::string group_;
  int count_ = 0;
};

}  // namespace reference
