// The exact count's texts. Every number in them is grouped as the window's language writes it;
// the limits are those that TooLargeToStart applies.
#include "core/4-exact-texts/ExactCountTexts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/3-text/IntegerFromText.h"

namespace exact {
namespace {

// Builds the Italian sentences that tell the user about an exact count, from reading the two
// fields to the outcome. ReadExactRequest yields either a request or the sentence that explains
// why there is none; LimitsExceeded then judges the size of a request, and RefusalText words that
// judgement. The remaining functions turn progress, the finished digits or a stop into text.
// Nearly all the sentences with variable parts go through Joined, and the functions keep no state,
// so they may be called in any order.
constexpr char kIntegerRange[] = "da 0 a 2147483647";

// The parts one after the other, in one call for each text: smaller in the page's worker than a
// chain of concatenations.
std::string Joined(std::initializer_list<std::string_view> parts) {
  // The parts are views, so the temporary strings among them need only last until the end of the
  // caller's expression; the returned text holds its own copy.
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}

// Only 1 takes the singular: 0 gives "0 cifre".
std::string Digits(std::uint64_t digitCount, const NumberSymbols& symbols) {
  return Joined({Grouped(digitCount, symbols), digitCount == 1 ? " cifra" : " cifre"});
}

std::string Pair(const ExactRequest& request, const NumberSymbols& symbols) {
  return Joined({"N = ", Grouped(request.n, symbols), ", M = ", Grouped(request.m, symbols)});
}

// A field's text without the blanks around it.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text of a whole number that the Integer cannot hold: a sign and decimal digits, or "$" and
// hexadecimal ones.
bool IsWholeNumber(const std::string& text) {
  // Asked after TryIntegerFromText has refused the text, so true means a number too large, such as
  // 2147483648, and not a typing error. A lone sign or "$" is no number, hence the size check at
  // the end.
  std::size_t start = 0;
  const char* digits = "0123456789";
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    start = 1;
  } else if (!text.empty() && text[0] == '$') {
    start = 1;
    digits = "0123456789ABCDEFabcdef";
  }
  return text.size() > start && text.find_first_not_of(digits, start) == std::string::npos;
}

// The value is shown as given, without grouping, so that the user recognises what was typed.
std::string OutsideTheRange(const char* name, const std::string& value) {
  return Joined({"N e M devono essere numeri interi ", kIntegerRange, ": ", name, " = ", value,
                 " è fuori da questo intervallo."});
}

// In the largest unit of which it is at least two: "circa 3 ore".
std::string Duration(double seconds, const NumberSymbols& symbols) {
  struct Unit {
    const char* name;
    double seconds;
  };
  static constexpr Unit kUnits[] = {
      {"anni", 365.25 * 86400}, {"giorni", 86400}, {"ore", 3600}, {"minuti", 60}, {"secondi", 1}};
  // From the largest unit down: 7200 s stops at hours and gives 2, while 7199 s goes on to minutes
  // and gives 120. Seconds are the last resort, whatever the amount.
  const Unit* unit = std::begin(kUnits);
  while (seconds < 2 * unit->seconds && unit + 1 != std::end(kUnits)) ++unit;
  const double amount = std::round(seconds / unit->seconds);
  // The negated comparison also catches NaN and infinity, which the cast to an integer below could
  // not represent.
  if (!(amount < 1e18)) return "più di un miliardo di miliardi di anni";
  return Joined({"circa ", Grouped(static_cast<std::uint64_t>(amount), symbols), " ", unit->name});
}

}  // namespace

// The grouping symbol must differ from the decimal one: a comma is paired with a point, any other
// symbol with a comma.
NumberSymbols SymbolsBeside(char decimalSymbol) {
  return {decimalSymbol, decimalSymbol == ',' ? '.' : ','};
}

std::string Grouped(std::uint64_t number, const NumberSymbols& symbols) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before a digit when the digits left, itself included, are a multiple of
    // three: 1234567 is split at i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += symbols.grouping;
    grouped += digits[i];
  }
  return grouped;
}

std::string GibibyteFigure(std::uint64_t bytes, const NumberSymbols& symbols) {
  constexpr double kGibibyte = 1024.0 * 1024.0 * 1024.0;
  // Counted in whole tenths, rounded up and at least one: a byte more than 1.5 GiB becomes 16
  // tenths, then whole 1 and tenth 6, while 0 bytes show as 0.1.
  const double tenths = std::max(1.0, std::ceil(static_cast<double>(bytes) / kGibibyte * 10));
  const std::uint64_t whole = static_cast<std::uint64_t>(tenths / 10);
  const int tenth = static_cast<int>(tenths - 10.0 * static_cast<double>(whole));
  // This array has no terminating zero, so its view is given the length 2.
  const char decimals[] = {symbols.decimal, static_cast<char>('0' + tenth)};
  return Joined({Grouped(whole, symbols), std::string_view(decimals, 2), " GiB"});
}

RequestOrReason ReadExactRequest(const std::string& nText, const std::string& mText,
                                 const std::string& windowShown) {
  struct Field {
    const char* name;
    const std::string& text;
  };
  std::int32_t values[2];
  const Field fields[] = {{"N", nText}, {"M", mText}};
  for (int i = 0; i < 2; ++i) {
    // Both texts are read before either sign is checked: with N = -1 and M = abc, the answer is
    // about the text that is no integer.
    const std::optional<std::int32_t> value = TryIntegerFromText(fields[i].text);
    if (!value) {
      const std::string trimmed = Trimmed(fields[i].text);
      if (IsWholeNumber(trimmed)) return OutsideTheRange(fields[i].name, trimmed);
      return Joined(
          {"N e M devono essere numeri interi: la finestra ha risposto \"", windowShown, ".\""});
    }
    values[i] = *value;
  }
  // Negatives that fit the Integer end here, hexadecimal ones too: $FFFFFFFF reads as -1 and is
  // reported as -1. Past this loop the casts to unsigned keep the values.
  for (int i = 0; i < 2; ++i) {
    if (values[i] < 0) return OutsideTheRange(fields[i].name, std::to_string(values[i]));
  }
  return ExactRequest{static_cast<std::uint32_t>(values[0]), static_cast<std::uint32_t>(values[1])};
}

// A count that needs exactly the memory given, or exactly the longest time, is within the limits.
Limits LimitsExceeded(const CountSize& size, std::uint64_t memoryBytes) {
  return {size.peakBytes > memoryBytes, size.estimatedSeconds > kLongestCountSeconds};
}

// For a request that exceeds at least one limit: the sentence names those exceeded, and has
// nothing to put after "richiederebbe" otherwise.
std::string RefusalText(const ExactRequest& request, const CountSize& size,
                        std::uint64_t memoryBytes, const NumberSymbols& symbols) {
  const Limits limits = LimitsExceeded(size, memoryBytes);
  const std::string memory =
      limits.memory ? Joined({GibibyteFigure(size.peakBytes, symbols), " di memoria, più dei ",
                              GibibyteFigure(memoryBytes, symbols), " che ci sono qui"})
                    : "";
  const std::string time = limits.time
                               ? Joined({Duration(size.estimatedSeconds, symbols),
                                         ", più dell'ora che un conteggio esatto può durare"})
                               : "";
  return Joined({"Da ", Pair(request, symbols), " il conteggio esatto avrebbe fino a ",
                 Digits(size.decimalDigits, symbols), " e richiederebbe ", memory,
                 limits.memory && limits.time ? ", e " : "", time, ": non viene avviato."});
}

std::string CountingText(const ExactRequest& request, const NumberSymbols& symbols) {
  return Joined({"Conteggio esatto di ", Pair(request, symbols), " in corso."});
}

// The percentage is cut, not rounded, so 0.999 still reads 99%.
std::string ProgressText(double done) {
  const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100);
  return Joined({"Conteggio esatto: fatto il ", std::to_string(percent), "%."});
}

std::string ReadyText(std::uint64_t digitCount, const NumberSymbols& symbols) {
  return Joined({"Conteggio esatto pronto: ", Digits(digitCount, symbols)});
}

std::string DigitCountText(const ExactRequest& request, std::uint64_t digitCount,
                           const NumberSymbols& symbols) {
  return Joined({Pair(request, symbols), ": ", Digits(digitCount, symbols), "."});
}

std::string WindowComparisonText(const std::string& windowShown, bool windowFailed,
                                 const std::string& digits) {
  // Checked first, because windowShown then holds an error message and not a result.
  if (windowFailed) {
    return Joined({"La finestra ha dato l'errore \"", windowShown,
                   ".\": la sua somma, arrotondata a ogni passo, è uscita dal formato esteso a 80 "
                   "bit."});
  }
  // Must match, letter for letter, the text that CountCommand writes for a negative count.
  if (windowShown == "Numero troppo grande") {
    return "La finestra mostra \"Numero troppo grande\": la sua somma, arrotondata a ogni passo, "
           "è risultata negativa.";
  }
  // Stays for a text with anything but digits in it, such as 1.23E17. The comparison below is by
  // characters, so digits must come without grouping.
  const char* verdict = "è arrotondato.";
  if (windowShown == digits) {
    verdict = "è esatto.";
  } else if (!windowShown.empty() &&
             windowShown.find_first_not_of("0123456789") == std::string::npos) {
    verdict = "è diverso: è quello della somma della finestra, secondo le sue regole.";
  }
  return Joined({"Il risultato della finestra, ", windowShown, ", ", verdict});
}

std::string NoCountYetText() {
  return "La finestra non ha ancora contato: premete CONTEGGIA, e qui compare il conteggio esatto.";
}

std::string StoppedText(StopReason reason) {
  switch (reason) {
    case StopReason::ByUser:
      return "Conteggio fermato: premete CONTEGGIA per contare di nuovo.";
    case StopReason::NewCount:
      return "Conteggio fermato: la finestra ha contato di nuovo.";
    case StopReason::Closed:
      return "Conteggio fermato: il conteggio esatto è stato chiuso.";
    case StopReason::ProgramEnd:
      // Leaves the switch for the return below, which also serves a value outside the enumerators.
      break;
  }
  return "Conteggio fermato: il programma è terminato.";
}

std::string OutOfMemoryText() {
  return "Il conteggio esatto si è interrotto: la memoria non basta.";
}

}  // namespace exact
