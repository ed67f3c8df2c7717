// The figures that refuse a count, as its user reads them: the digits, the memory and the time
// that the estimate gives each method on each target's machine, in the refusal's own text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/2-exact/CountEstimate.h"
#include "core/4-exact-texts/ExactCountTexts.h"

namespace {

using exact::CountMachine;

// Held in 64 bits because the rows multiply it: 4 * kGibibyte is already 2^32, one more than a
// 32-bit integer can hold, and 64 * kGibibyte is 2^36.
constexpr std::uint64_t kGibibyte = std::uint64_t{1} << 30;
// GMP natively on one thread and on eight, cpp_int under wine (64-bit word) and node (32-bit).
constexpr CountMachine kNative{64, true, 1}, kEightThreads{64, true, 8}, kWine{64, false, 1},
    kNode{32, false, 1};

// One refused count and the message expected for it. The rows fill the fields by position, so
// their order here is part of the table: n and m have the same type, and swapping them would still
// compile.
struct Refusal {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits, or GoogleTest rejects the suite.
  const char* name;
  // The largest N in the table is 2147483647, or 2^31 - 1.
  std::uint32_t n, m;
  // Changes the reckoning and not the count: 10000000 onto 5000000 keeps its 66.989.703 digits on
  // each machine, but takes 14 hours on kNative, 118 minutes on kEightThreads and 34 hours on
  // kNode.
  CountMachine machine;
  // The bytes at hand, which decide whether the message speaks of memory. With 64 GiB the row
  // ResiduesForHours is refused for its time alone; with 1 GiB ResiduesOnEightThreads, needing 2,3
  // GiB, is refused for both.
  std::uint64_t memory;
  // The entire message, so a change of wording, rounding or unit fails the row. Adjacent literals
  // are joined as they stand, hence the space that ends each piece. The unit follows the length:
  // 118 minutes are still told in minutes, 3 hours in hours, then 52 days and 15 years.
  const char* text;
};

// Keeps no state of its own: each row runs as a separate test, and one wrong figure doesn't hide
// the others.
class RefusalFiguresTest : public testing::TestWithParam<Refusal> {};

// Asks for the estimate and its text without starting the count, which is how rows reckoned at
// days or years can be tested at all.
TEST_P(RefusalFiguresTest, ShowsTheEstimatesFigures) {
  const Refusal& row = GetParam();
  // The memory at hand plays no part here; it only meets the estimate in the text below.
  const exact::CountSize size = exact::EstimateCount(row.n, row.m, row.machine);
  // The comma is the decimal sign, and the expected texts group thousands with the point beside
  // it: 2,3 GiB but 10.000.000.
  EXPECT_EQ(exact::RefusalText({row.n, row.m}, size, row.memory, exact::SymbolsBeside(',')),
            row.text);
}

// Each method where each part of its reckoning weighs: the residues' products (the digits beside
// them), their Chinese remainders (M = 201 beside the longest N), each thread's powers (few primes
// of a long row near M = N), the power sum's powers, N! and its digits, onto two by the digits
// alone; years, days, hours and minutes.
INSTANTIATE_TEST_SUITE_P(
    Methods, RefusalFiguresTest,
    testing::Values(
        Refusal{"ResiduesForHours", 10000000, 5000000, kNative, 64 * kGibibyte,
                "Da N = 10.000.000, M = 5.000.000 il conteggio esatto avrebbe fino a 66.989.703 "
                "cifre e richiederebbe circa 14 ore, più dell'ora che un conteggio esatto può "
                "durare: non viene avviato."},
        Refusal{"ResiduesOnEightThreads", 10000000, 5000000, kEightThreads, kGibibyte,
                "Da N = 10.000.000, M = 5.000.000 il conteggio esatto avrebbe fino a 66.989.703 "
                "cifre e richiederebbe 2,3 GiB di memoria, più dei 1,0 GiB che ci sono qui, e "
                "circa 118 minuti, più dell'ora che un conteggio esatto può durare: non viene "
                "avviato."},
        Refusal{"ResiduesNearNOnEightThreads", 100000020, 100000000, kEightThreads, 4 * kGibibyte,
                "Da N = 100.000.020, M = 100.000.000 il conteggio esatto avrebbe fino a "
                "756.570.861 cifre e richiederebbe 22,4 GiB di memoria, più dei 4,0 GiB che ci "
                "sono qui: non viene avviato."},
        Refusal{"ResiduesUnderNode", 10000000, 5000000, kNode, 64 * kGibibyte,
                "Da N = 10.000.000, M = 5.000.000 il conteggio esatto avrebbe fino a 66.989.703 "
                "cifre e richiederebbe circa 34 ore, più dell'ora che un conteggio esatto può "
                "durare: non viene avviato."},
        Refusal{"RemaindersForHours", 2147483647, 201, kNative, 4 * kGibibyte,
                "Da N = 2.147.483.647, M = 201 il conteggio esatto avrebbe fino a 4.946.075.872 "
                "cifre e richiederebbe 99,5 GiB di memoria, più dei 4,0 GiB che ci sono qui, e "
                "circa 4 ore, più dell'ora che un conteggio esatto può durare: non viene avviato."},
        Refusal{"ResiduesForDays", 2147483647, 1000000, kNative, 4 * kGibibyte,
                "Da N = 2.147.483.647, M = 1.000.000 il conteggio esatto avrebbe fino a "
                "12.884.901.885 cifre e richiederebbe 264,2 GiB di memoria, più dei 4,0 GiB che "
                "ci sono qui, e circa 52 giorni, più dell'ora che un conteggio esatto può durare: "
                "non viene avviato."},
        Refusal{"ResiduesForYears", 2147483647, 100000000, kNative, 4 * kGibibyte,
                "Da N = 2.147.483.647, M = 100.000.000 il conteggio esatto avrebbe fino a "
                "17.179.869.179 cifre e richiederebbe 353,3 GiB di memoria, più dei 4,0 GiB che "
                "ci sono qui, e circa 15 anni, più dell'ora che un conteggio esatto può durare: "
                "non viene avviato."},
        Refusal{"PowerSum", 2147483647, 100, kNative, 16 * kGibibyte,
                "Da N = 2.147.483.647, M = 100 il conteggio esatto avrebbe fino a 4.294.967.297 "
                "cifre e richiederebbe 112,1 GiB di memoria, più dei 16,0 GiB che ci sono qui, e "
                "circa 114 minuti, più dell'ora che un conteggio esatto può durare: non viene "
                "avviato."},
        Refusal{"PowerSumUnderNode", 2147483647, 100, kNode, 16 * kGibibyte,
                "Da N = 2.147.483.647, M = 100 il conteggio esatto avrebbe fino a 4.294.967.297 "
                "cifre e richiederebbe 112,1 GiB di memoria, più dei 16,0 GiB che ci sono qui, e "
                "circa 10 ore, più dell'ora che un conteggio esatto può durare: non viene "
                "avviato."},
        Refusal{"PowerSumOnEightThreads", 2147483647, 100, kEightThreads, 16 * kGibibyte,
                "Da N = 2.147.483.647, M = 100 il conteggio esatto avrebbe fino a 4.294.967.297 "
                "cifre e richiederebbe 135,4 GiB di memoria, più dei 16,0 GiB che ci sono qui: "
                "non viene avviato."},
        Refusal{"NOntoN", 2147483647, 2147483647, kNative, 4 * kGibibyte,
                "Da N = 2.147.483.647, M = 2.147.483.647 il conteggio esatto avrebbe fino a "
                "19.107.526.491 cifre e richiederebbe 57,8 GiB di memoria, più dei 4,0 GiB che ci "
                "sono qui, e circa 5 ore, più dell'ora che un conteggio esatto può durare: non "
                "viene avviato."},
        Refusal{"NOntoNUnderWine", 2147483647, 2147483647, kWine, 4 * kGibibyte,
                "Da N = 2.147.483.647, M = 2.147.483.647 il conteggio esatto avrebbe fino a "
                "19.107.526.491 cifre e richiederebbe 57,8 GiB di memoria, più dei 4,0 GiB che ci "
                "sono qui, e circa 3 ore, più dell'ora che un conteggio esatto può durare: non "
                "viene avviato."},
        Refusal{"OntoTwo", 2147483647, 2, kNative, 2 * kGibibyte,
                "Da N = 2.147.483.647, M = 2 il conteggio esatto avrebbe fino a 646.456.996 cifre "
                "e richiederebbe 3,3 GiB di memoria, più dei 2,0 GiB che ci sono qui: non viene "
                "avviato."}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

}  // namespace
