// The exact count in stages across the page's workers: the lead plans the count and joins the
// residues; each helper counts the slices of its primes that the page's pool hands it. The pool
// and this file talk in messages of their own kinds, each named exact...: ExactWorkers.js.
#include "shell/web/ExactStages.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Below this estimate the count is sooner made in one worker than others could be started.
constexpr double kSecondsToShare = 0.05;
// The residues' share of the progress, as the whole count tells it in one worker.
constexpr double kResiduesShare = 0.9;
// A helper's share of its slice is told once it has grown by this much.
constexpr double kSliceProgressStep = 0.02;
// The shares at which a count's report may say more than the share: each quarter.
constexpr double kToldShares[] = {0.25, 0.5, 0.75, kResiduesShare};

static_assert(sizeof(exact::Word) == 4, "the page's residues travel as 32-bit words");

// clang-format off
EM_JS(void, PostMark, (const char* kind), { postMessage({[UTF8ToString(kind)]: true}); });
EM_JS(void, PostPlan, (std::uint32_t n, std::uint32_t m, const exact::Word* primes,
                       std::size_t count, double share), {
  postMessage({exactPlan: {n: n, m: m, share: share,
                           primes: HEAPU32.slice(primes >> 2, (primes >> 2) + count)}});
});
// The primes of the pool's residues for this count, 0 before they are all in.
EM_JS(std::size_t, CountedPrimes, (std::uint32_t n, std::uint32_t m), {
  var counted = exactStages.counted;
  return counted && counted.n === n && counted.m === m ? counted.primes.length : 0;
});
EM_JS(void, TakeCounted, (exact::Word* primes, exact::Word* numerators, exact::Word* denominators), {
  var counted = exactStages.counted;
  exactStages.counted = null;
  HEAPU32.set(counted.primes, primes >> 2);
  HEAPU32.set(counted.numerators, numerators >> 2);
  HEAPU32.set(counted.denominators, denominators >> 2);
});
EM_JS(void, PostSliceProgress, (double done), { postMessage({exactSliceDone: done}); });
// Each instance offers to count slices; a helper's script hands it those that the pool sends,
// in tasks of their own, where a count that runs out of memory ends the worker with an error.
EM_JS(void, OfferSlices, (), {
  exactStages.countSlice = function(task) {
    var length = task.primes.length, at = _SliceWords(length) >> 2;
    HEAPU32.set(task.primes, at);
    _CountSlice(task.n, task.m);
    postMessage({exactResidues: {first: task.first,
                                 numerators: HEAPU32.slice(at + length, at + 2 * length),
                                 denominators: HEAPU32.slice(at + 2 * length, at + 3 * length)}});
  };
  setTimeout(exactStages.countSlices);
});
// clang-format on

// A helper's primes, then the residues' numerators and denominators, each as many.
std::vector<exact::Word> sliceWords;

__attribute__((constructor)) void OfferSlicesAtStart() { OfferSlices(); }

}  // namespace

std::string CountDigitsOnWorkers(std::uint32_t n, std::uint32_t m,
                                 const exact::ProgressReport& progress) {
  const auto joinedShare = [&progress](double joined) {
    progress(kResiduesShare + (1 - kResiduesShare) * joined);
  };
  const exact::CountOptions joining{joinedShare, 1, nullptr};
  const std::size_t counted = CountedPrimes(n, m);
  if (counted > 0) {
    exact::CountPlan plan{n, m, std::vector<exact::Word>(counted)};
    exact::Residues residues{std::vector<exact::Word>(counted), std::vector<exact::Word>(counted)};
    TakeCounted(plan.primes.data(), residues.numerators.data(), residues.denominators.data());
    // The report learns where the pool has told it to stand, and the pool passes on what follows.
    PostMark("exactReplay");
    for (const double share : kToldShares) progress(share);
    PostMark("exactJoining");
    return exact::DigitsFromResidues(plan, residues, joining);
  }
  if (exact::SizeOfCount(n, m).estimatedSeconds < kSecondsToShare) {
    return exact::SurjectionCountDigits(n, m, progress);
  }
  const exact::CountPlan plan = exact::PlanCount(n, m);
  if (plan.primes.empty()) return exact::SurjectionCountDigits(n, m, progress);
  // The report as it would be told while the residues are counted, kept by the pool to pass on
  // as the helpers reach those shares.
  PostMark("exactReplay");
  for (const double share : kToldShares) progress(share);
  PostPlan(n, m, plan.primes.data(), plan.primes.size(), kResiduesShare);
  return std::string();
}

// Room for a slice of length primes, which the helper's script writes at its start.
extern "C" EMSCRIPTEN_KEEPALIVE exact::Word* SliceWords(std::size_t length) {
  sliceWords.assign(3 * length, 0);
  return sliceWords.data();
}

// The residues of the primes in SliceWords, written after them.
extern "C" EMSCRIPTEN_KEEPALIVE void CountSlice(std::uint32_t n, std::uint32_t m) {
  const std::size_t length = sliceWords.size() / 3;
  const std::vector<exact::Word> primes(sliceWords.begin(),
                                        sliceWords.begin() + std::ptrdiff_t(length));
  double told = 0;
  const exact::Residues residues = exact::ResiduesOfSlice(n, m, primes, [&told](double done) {
    if (done >= told + kSliceProgressStep && done < 1) {
      told = done;
      PostSliceProgress(done);
    }
  });
  std::copy(residues.numerators.begin(), residues.numerators.end(),
            sliceWords.begin() + std::ptrdiff_t(length));
  std::copy(residues.denominators.begin(), residues.denominators.end(),
            sliceWords.begin() + std::ptrdiff_t(2 * length));
}
