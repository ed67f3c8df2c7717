// What the exact count tells its user beside the window, in Italian as the window: the request
// read from the window's fields, the refusal of a count too large, the count's progress, its
// digits' count and what the window's own count was beside it. Written once for the page, the
// desktop window and the command line's figures.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/2-exact/ExactSurjections.h"

namespace exact {

// The separators that the numbers of the texts are written with: the window's decimal symbol,
// and for the thousands the other of "." and ",", as the languages that use either write them.
struct NumberSymbols {
  char decimal = ',';
  char grouping = '.';
};
NumberSymbols SymbolsBeside(char decimalSymbol);

// 1234567 as "1.234.567" (or "1,234,567").
std::string Grouped(std::uint64_t number, const NumberSymbols& symbols);
// Bytes in GiB (2^30 bytes) with one decimal, rounded up, as a bound is: "12,3 GiB", never below
// "0,1 GiB".
std::string GibibyteFigure(std::uint64_t bytes, const NumberSymbols& symbols);

// The N and M that the exact count takes from the window's field texts, read as the window reads
// them; or, when it takes none, why.
struct ExactRequest {
  std::uint32_t n = 0, m = 0;
};
using RequestOrReason = std::variant<ExactRequest, std::string>;
// windowShown: what the window showed for these fields, its error's message for a rejected text.
RequestOrReason ReadExactRequest(const std::string& nText, const std::string& mText,
                                 const std::string& windowShown);

// The limits that a count too large to start goes beyond.
struct Limits {
  bool memory = false;
  bool time = false;
  bool Any() const { return memory || time; }
};
Limits LimitsExceeded(const CountSize& size, std::uint64_t memoryBytes);
// Why a count is not started: which limit, and its figure against what is here. Only for a size
// that goes beyond a limit.
std::string RefusalText(const ExactRequest& request, const CountSize& size,
                        std::uint64_t memoryBytes, const NumberSymbols& symbols);

// While it counts, and each quarter of a long one.
std::string CountingText(const ExactRequest& request, const NumberSymbols& symbols);
std::string ProgressText(double done);
// When the digits are there, for a screen reader: "Conteggio esatto pronto: 300.000 cifre".
std::string ReadyText(std::uint64_t digitCount, const NumberSymbols& symbols);
// Beside the digits: "N = 40, M = 40: 48 cifre."
std::string DigitCountText(const ExactRequest& request, std::uint64_t digitCount,
                           const NumberSymbols& symbols);
// What the window's count was beside the exact one: exact, rounded, different by its rules, too
// large by its sum or failed.
std::string WindowComparisonText(const std::string& windowShown, bool windowFailed,
                                 const std::string& digits);

// The desktop's own window of the exact count: its caption, the item that opens it from the
// result field's context menu and the window's system menu, its buttons, and the names that a
// screen reader gives its number and its progress.
inline constexpr char kWindowCaption[] = "Conteggio esatto";
inline constexpr char kOpenMenuItem[] = "Conteggio esatto\u2026";
inline constexpr char kCopyCaption[] = "Copia";
inline constexpr char kStopCaption[] = "Ferma";
inline constexpr char kCloseCaption[] = "Chiudi";
inline constexpr char kDigitsName[] = "Numero esatto di funzioni suriettive";
inline constexpr char kProgressName[] = "Avanzamento del conteggio esatto";
// Opened before the window has counted anything.
std::string NoCountYetText();

enum class StopReason { ByUser, NewCount, Closed, ProgramEnd };
std::string StoppedText(StopReason reason);
// A count that ran out of the memory it found.
std::string OutOfMemoryText();

}  // namespace exact
