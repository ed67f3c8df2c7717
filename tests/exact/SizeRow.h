// A row of the exact count's tables: one (N, M), named for its test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace exact_test {

struct Size {
  std::uint32_t n, m;
};

inline std::string SizeName(const testing::TestParamInfo<Size>& row) {
  return std::to_string(row.param.n) + "Onto" + std::to_string(row.param.m);
}

}  // namespace exact_test
