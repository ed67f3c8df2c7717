// The exact count's reference for the tests that link GMP: the definition's inclusion-exclusion
// sum, written here from the definition with GMP's own integers.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace exact_test {

// Sum over j of (-1)^(M-j) C(M, j) j^N.
inline std::string SurjectionsByTheSum(std::uint32_t n, std::uint32_t m) {
  mpz_t sum, term, power;
  mpz_inits(sum, term, power, nullptr);
  for (std::uint32_t j = 0; j <= m; ++j) {
    mpz_bin_uiui(term, m, j);
    mpz_ui_pow_ui(power, j, n);
    mpz_mul(term, term, power);
    if ((m - j) % 2 == 0) {
      mpz_add(sum, sum, term);
    } else {
      mpz_sub(sum, sum, term);
    }
  }
  const std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, sum), std::free);
  mpz_clears(sum, term, power, nullptr);
  return text.get();
}

}  // namespace exact_test
