// ExactCount: the texts, the count's size against this machine, then the count with its progress.
#include "cli/ExactCount.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "cli/CountProgress.h"
#include "core/2-exact/ExactSurjections.h"
#include "core/3-text/IntegerFromText.h"
#include "core/4-exact-texts/ExactCountTexts.h"
#include "platform/memory/MachineMemory.h"

namespace {

std::uint32_t Size(const char* name, std::int32_t value) {
  if (value < 0) {
    throw ExactCountRefused("the exact count needs N and M of 0 or more, and " + std::string(name) +
                            " is " + std::to_string(value));
  }
  return static_cast<std::uint32_t>(value);
}

// In GiB as every exact count's refusal writes it, with the point of the command's messages.
std::string Bytes(std::uint64_t bytes) {
  return exact::GibibyteFigure(bytes, exact::SymbolsBeside('.'));
}

// In the largest unit of which it is at least two.
std::string Duration(double seconds) {
  if (seconds < 1) {
    return "less than a second";
  }
  struct Unit {
    const char* name;
    double seconds;
  };
  static constexpr Unit kUnits[] = {
      {"years", 365.25 * 86400}, {"days", 86400}, {"hours", 3600}, {"minutes", 60}, {"seconds", 1}};
  const Unit* unit = std::begin(kUnits);
  while (seconds < 2 * unit->seconds && unit + 1 != std::end(kUnits)) {
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "about %.0f %s", seconds / unit->seconds, unit->name);
  return text;
}

}  // namespace

std::string ExactCount(const std::string& nText, const std::string& mText, unsigned threads) {
  // N first, as the window reads its fields.
  const std::int32_t nValue = IntegerFromText(nText);
  const std::int32_t mValue = IntegerFromText(mText);
  const std::uint32_t n = Size("N", nValue);
  const std::uint32_t m = Size("M", mValue);
  const exact::CountSize size = exact::SizeOfCount(n, m, exact::PoolThreads(threads));
  const std::uint64_t memory = CountableMemory();
  const exact::Limits limits = exact::LimitsExceeded(size, memory);
  if (limits.Any()) {
    std::string needs;
    if (limits.memory) {
      needs = Bytes(size.peakBytes) + " of memory (this machine has " + Bytes(memory) + ")";
    }
    if (limits.time) {
      if (!needs.empty()) needs += " and ";
      needs += Duration(size.estimatedSeconds) + " (at most an hour is started)";
    }
    throw ExactCountRefused(std::to_string(n) + " onto " + std::to_string(m) +
                            " is too large to count exactly here: the count has up to " +
                            std::to_string(size.decimalDigits) + " digits and would take " + needs);
  }
  CountProgress progress;
  try {
    // Ctrl+C ends the program, every thread of the count with it (CountProgress).
    exact::CountOptions options;
    options.progress = [&progress](double done) { progress.Show(done); };
    options.threads = threads;
    return exact::SurjectionCountDigits(n, m, options);
  } catch (const std::length_error& refusal) {
    // Larger than the address space, which the machine's memory alone did not refuse.
    throw ExactCountRefused(refusal.what());
  }
}
