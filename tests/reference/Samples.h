// How many random cases a generator draws: all of them, or the share that the build sets for
// slow runs (an emulated cross-build lowers it; see tests/reference/CMakeLists.txt).
#pragma once

namespace reference {

constexpr int Samples(int all) { return all * REFERENCE_SAMPLES_PERCENT / 100; }

}  // namespace reference
