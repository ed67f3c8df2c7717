// The exact count's texts: the request read from the window's fields, the refusal's limits and
// figures, and the numbers written in the window's language.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "core/4-exact-texts/ExactCountTexts.h"

namespace {

using exact::CountSize;
using exact::ExactRequest;
using exact::NumberSymbols;

// SymbolsBeside is given the decimal symbol alone, and the thousands separator follows from it:
// beside ',' the digits group as "300.000", beside '.' as "1,234,567". The two constants differ in
// these symbols only, since the sentences tested below are Italian with either.
const NumberSymbols kItalian = exact::SymbolsBeside(',');
const NumberSymbols kEnglish = exact::SymbolsBeside('.');
// 64 bits wide because the rows multiply it: 1500 * 2^30 is about 1.6 * 10^12, far beyond 32 bits.
constexpr std::uint64_t kGibibyte = std::uint64_t{1} << 30;

// The row holds the decimal symbol, not ready NumberSymbols, so the test body derives the
// separator from it and each row exercises SymbolsBeside as well as Grouped.
struct GroupingRow {
  const char* name;
  std::uint64_t number;
  char decimalSymbol;
  const char* grouped;
};

class GroupingTest : public testing::TestWithParam<GroupingRow> {};

TEST_P(GroupingTest, GroupsByThousandsInTheWindowsLanguage) {
  EXPECT_EQ(exact::Grouped(GetParam().number, exact::SymbolsBeside(GetParam().decimalSymbol)),
            GetParam().grouped);
}

// Rows sit on both sides of the first separator: 999 has none, 2586 already has one. UINT64_MAX
// has 20 digits, so its leading group is of two and the other six are full. The last argument
// makes each row's name part of the test's name, so names must be unique in the suite and free of
// blanks and punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GroupingTest,
    testing::Values(GroupingRow{"Zero", 0, ',', "0"}, GroupingRow{"ThreeDigits", 999, ',', "999"},
                    GroupingRow{"FourDigits", 2586, ',', "2.586"},
                    GroupingRow{"FourDigitsInEnglish", 2586, '.', "2,586"},
                    GroupingRow{"SixDigits", 300000, ',', "300.000"},
                    GroupingRow{"SevenDigits", 1234567, '.', "1,234,567"},
                    GroupingRow{"Largest", UINT64_MAX, ',', "18.446.744.073.709.551.615"}),
    [](const auto& row) { return std::string(row.param.name); });

struct GibibyteRow {
  const char* name;
  std::uint64_t bytes;
  const char* figure;
};

class GibibyteTest : public testing::TestWithParam<GibibyteRow> {};

// Rounding goes up, never to the nearest: 2000000000 / 2^30 is 1.863, shown as 1,9, and a single
// byte over 2^30 already gives 1,1, while exactly 2^30 stays 1,0. Zero bytes still show a tenth,
// so the figure never reads 0,0.
TEST_P(GibibyteTest, RoundsUpToATenth) {
  EXPECT_EQ(exact::GibibyteFigure(GetParam().bytes, kItalian), GetParam().figure);
}

INSTANTIATE_TEST_SUITE_P(Figures, GibibyteTest,
                         testing::Values(GibibyteRow{"NothingIsATenth", 0, "0,1 GiB"},
                                         GibibyteRow{"OneByteIsATenth", 1, "0,1 GiB"},
                                         GibibyteRow{"ExactlyOne", kGibibyte, "1,0 GiB"},
                                         GibibyteRow{"JustOverOne", kGibibyte + 1, "1,1 GiB"},
                                         GibibyteRow{"NotTwoDecimalGigabytes", 2000000000,
                                                     "1,9 GiB"},
                                         GibibyteRow{"Thousands", 1500 * kGibibyte, "1.500,0 GiB"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The fields are texts exactly as typed, blanks and signs included. With a reason given, n and m
// are not looked at, and those rows fill them with 0.
struct RequestRow {
  const char* name;
  const char* nText;
  const char* mText;
  const char* reason;  // nullptr: taken, as n and m
  std::uint32_t n, m;
};

class RequestTest : public testing::TestWithParam<RequestRow> {};

TEST_P(RequestTest, TakesTheFieldsAsTheWindowReadsThem) {
  const RequestRow& row = GetParam();
  // The third argument stands for the window's own error message. It has no full stop here, and
  // the refusal is expected to quote it with one added.
  const exact::RequestOrReason read =
      exact::ReadExactRequest(row.nText, row.mText, "'x' is not a valid integer value");
  if (row.reason == nullptr) {
    // The string is fetched only if the assertion fails, because GoogleTest evaluates what is
    // streamed only then; on success std::get<std::string> would throw. ASSERT, not EXPECT, leaves
    // the test before the two std::get calls below could throw in their turn.
    ASSERT_TRUE(std::holds_alternative<ExactRequest>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<ExactRequest>(read).n, row.n);
    EXPECT_EQ(std::get<ExactRequest>(read).m, row.m);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), row.reason);
  }
}

// Shared by every row whose N or M is no integer at all: the text names neither field, unlike the
// out-of-range refusal, which quotes the one at fault.
constexpr char kNotIntegers[] =
    "N e M devono essere numeri interi: la finestra ha risposto \"'x' is not a valid integer "
    "value.\"";

// Accepted values end at 2^31 - 1, so 4000000000 is refused although 32 unsigned bits would hold
// it. An out-of-range field is quoted as typed but without its leading blank, and hexadecimal
// stays hexadecimal: " $100000000" becomes "M = $100000000". In NReadFirst both fields are out of
// range, yet M is named: a number too long for the integer is reported ahead of one that is merely
// negative. Many digits alone don't make a number: "x5000000000" and "$G00000000" get the
// not-an-integer text.
INSTANTIATE_TEST_SUITE_P(
    Fields, RequestTest,
    testing::Values(
        RequestRow{"Plain", "40", "20", nullptr, 40, 20},
        RequestRow{"BlanksAndHexadecimal", "  $FF", "+7", nullptr, 255, 7},
        RequestRow{"LargestInteger", "2147483647", "2", nullptr, 2147483647, 2},
        RequestRow{"NotANumber", "x", "2", kNotIntegers, 0, 0},
        RequestRow{"EmptyM", "3", "", kNotIntegers, 0, 0},
        RequestRow{"Fraction", "3", "2.5", kNotIntegers, 0, 0},
        RequestRow{"BeyondTheInteger", "4000000000", "2",
                   "N e M devono essere numeri interi da 0 a 2147483647: N = 4000000000 è fuori "
                   "da questo intervallo.",
                   0, 0},
        RequestRow{"BeyondTheIntegerInHexadecimal", "3", " $100000000",
                   "N e M devono essere numeri interi da 0 a 2147483647: M = $100000000 è fuori "
                   "da questo intervallo.",
                   0, 0},
        RequestRow{"BeyondTheIntegerInHexadecimalLetters", "$FFFFFFFFF", "2",
                   "N e M devono essere numeri interi da 0 a 2147483647: N = $FFFFFFFFF è fuori "
                   "da questo intervallo.",
                   0, 0},
        RequestRow{"NReadFirst", "-1", "5000000000",
                   "N e M devono essere numeri interi da 0 a 2147483647: M = 5000000000 è fuori "
                   "da questo intervallo.",
                   0, 0},
        RequestRow{"NegativeBeyondTheInteger", "-5000000000", "2",
                   "N e M devono essere numeri interi da 0 a 2147483647: N = -5000000000 è fuori "
                   "da questo intervallo.",
                   0, 0},
        RequestRow{"LetterBeforeManyDigits", "x5000000000", "2", kNotIntegers, 0, 0},
        RequestRow{"NoHexadecimalDigitAfterTheDollar", "3", "$G00000000", kNotIntegers, 0, 0},
        RequestRow{"Zeros", "0", "0", nullptr, 0, 0},
        RequestRow{"Negative", "-3", "2",
                   "N e M devono essere numeri interi da 0 a 2147483647: N = -3 è fuori da "
                   "questo intervallo.",
                   0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Sets the figures by hand, independent of the estimate, so a row can sit exactly on a limit. The
// bits member is left as a new CountSize has it, so no expectation here may depend on it.
CountSize Size(std::uint64_t digits, std::uint64_t bytes, double seconds) {
  CountSize size;
  size.decimalDigits = digits;
  size.peakBytes = bytes;
  size.estimatedSeconds = seconds;
  return size;
}

// memory is what the machine has, in bytes, to be held against size.peakBytes, which is what the
// count would need.
struct RefusalRow {
  const char* name;
  CountSize size;
  std::uint64_t memory;
  NumberSymbols symbols;
  const char* text;
};

class RefusalTest : public testing::TestWithParam<RefusalRow> {};

// N and M are the same for every row and unrelated to the size given, so the digits, time and
// memory in the text can come only from the row.
TEST_P(RefusalTest, NamesTheLimitWithItsFigure) {
  const RefusalRow& row = GetParam();
  EXPECT_EQ(exact::RefusalText(ExactRequest{1000000, 500000}, row.size, row.memory, row.symbols),
            row.text);
}

// Rows keep one figure small to isolate the other: a tenth of a GiB leaves only the time to name,
// 10 seconds only the memory. Units follow from the seconds: 5400 is 1.5 hours, short of two, so
// 90 minutes; 172799 is a second short of two days, so hours, rounded to 48. A year counts as
// 365.25 days, and 1e300 seconds is past the last figure written in digits, so words replace it.
INSTANTIATE_TEST_SUITE_P(
    Limits, RefusalTest,
    testing::Values(
        RefusalRow{"Time", Size(5565709, kGibibyte / 10, 3 * 3600), 8 * kGibibyte, kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 5.565.709 "
                   "cifre e richiederebbe circa 3 ore, più dell'ora che un conteggio esatto può "
                   "durare: non viene avviato."},
        // The largest unit of which it is at least two.
        RefusalRow{"ExactlyTwoHours", Size(10, kGibibyte / 10, 2 * 3600), 8 * kGibibyte, kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 10 cifre e "
                   "richiederebbe circa 2 ore, più dell'ora che un conteggio esatto può durare: "
                   "non viene avviato."},
        RefusalRow{"AnHourAndAHalf", Size(10, kGibibyte / 10, 5400), 8 * kGibibyte, kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 10 cifre e "
                   "richiederebbe circa 90 minuti, più dell'ora che un conteggio esatto può "
                   "durare: non viene avviato."},
        RefusalRow{"ASecondShortOfTwoDays", Size(10, kGibibyte / 10, 2 * 86400 - 1), 8 * kGibibyte,
                   kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 10 cifre e "
                   "richiederebbe circa 48 ore, più dell'ora che un conteggio esatto può durare: "
                   "non viene avviato."},
        RefusalRow{"Memory", Size(2586, 13 * kGibibyte, 10), 4 * kGibibyte, kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 2.586 cifre "
                   "e richiederebbe 13,0 GiB di memoria, più dei 4,0 GiB che ci sono qui: non "
                   "viene avviato."},
        RefusalRow{"BothInEnglish", Size(1, 13 * kGibibyte, 4e9 * 365.25 * 86400), 4 * kGibibyte,
                   kEnglish,
                   "Da N = 1,000,000, M = 500,000 il conteggio esatto avrebbe fino a 1 cifra e "
                   "richiederebbe 13.0 GiB di memoria, più dei 4.0 GiB che ci sono qui, e circa "
                   "4,000,000,000 anni, più dell'ora che un conteggio esatto può durare: non "
                   "viene avviato."},
        RefusalRow{"BeyondAnyYears", Size(1, 1, 1e300), 4 * kGibibyte, kItalian,
                   "Da N = 1.000.000, M = 500.000 il conteggio esatto avrebbe fino a 1 cifra e "
                   "richiederebbe più di un miliardo di miliardi di anni, più dell'ora che un "
                   "conteggio esatto può durare: non viene avviato."}),
    [](const auto& row) { return std::string(row.param.name); });

struct LimitsRow {
  CountSize size;
  bool memory, time;  // beyond the memory here, beyond an hour
};

// A count is started up to all of the memory and up to an hour, and refused beyond either.
TEST(LimitsTest, AreTheOnesThatRefuseACount) {
  const std::uint64_t memory = 4 * kGibibyte;
  // Both limits are inclusive: exactly 4 GiB and exactly 3600 seconds pass, one byte or half a
  // second more does not. The half seconds also show that the time is compared unrounded, since
  // 3600.5 cut to 3600 would pass.
  for (const LimitsRow& row :
       {LimitsRow{Size(1, memory, 3600), false, false}, LimitsRow{Size(1, 1, 3599.5), false, false},
        LimitsRow{Size(1, memory + 1, 1), true, false}, LimitsRow{Size(1, 1, 3600.5), false, true},
        LimitsRow{Size(1, memory + 1, 3601), true, true}}) {
    const exact::Limits limits = exact::LimitsExceeded(row.size, memory);
    // These rows have no names, so a failure is identified by its figures. The message is built
    // only when an expectation fails.
    const auto at = [&] {
      return testing::Message() << row.size.peakBytes << " bytes, " << row.size.estimatedSeconds
                                << " s";
    };
    EXPECT_EQ(limits.memory, row.memory) << at();
    EXPECT_EQ(limits.time, row.time) << at();
    // The yes-or-no answer must agree with the two limits taken separately, or a count could be
    // refused with no limit to name.
    EXPECT_EQ(exact::TooLargeToStart(row.size, memory), row.memory || row.time) << at();
  }
}

// A count that ends without its digits says why.
TEST(StoppedTextTest, SaysWhatEndedTheCount) {
  EXPECT_EQ(exact::StoppedText(exact::StopReason::ByUser),
            "Conteggio fermato: premete CONTEGGIA per contare di nuovo.");
  EXPECT_EQ(exact::StoppedText(exact::StopReason::NewCount),
            "Conteggio fermato: la finestra ha contato di nuovo.");
  EXPECT_EQ(exact::StoppedText(exact::StopReason::Closed),
            "Conteggio fermato: il conteggio esatto è stato chiuso.");
  EXPECT_EQ(exact::StoppedText(exact::StopReason::ProgramEnd),
            "Conteggio fermato: il programma è terminato.");
  // Running out of memory is no StopReason: its text comes from a function of its own and speaks
  // of an interruption, not a stop.
  EXPECT_EQ(exact::OutOfMemoryText(), "Il conteggio esatto si è interrotto: la memoria non basta.");
}

// shown is the window's result as it displays it, and failed tells an error message from a result,
// since both arrive as plain text.
struct WindowRow {
  const char* name;
  const char* shown;
  bool failed;
  const char* text;
};

class WindowComparisonTest : public testing::TestWithParam<WindowRow> {};

// Every row is held against the same exact digits, so the sentence depends only on what is shown
// and on failed.
TEST_P(WindowComparisonTest, SaysWhatTheWindowsCountWas) {
  EXPECT_EQ(exact::WindowComparisonText(GetParam().shown, GetParam().failed, "1307674368000"),
            GetParam().text);
}

// The form of the text decides, not its value: 1.30767436800E12 equals the exact count and is
// still called rounded, because it has an exponent. Digits alone are compared one by one, and text
// that is no number means a negative sum unless failed is set. The error is quoted with a full
// stop added.
INSTANTIATE_TEST_SUITE_P(
    Shown, WindowComparisonTest,
    testing::Values(
        WindowRow{"Exact", "1307674368000", false,
                  "Il risultato della finestra, 1307674368000, è esatto."},
        WindowRow{"DifferentDigits", "1307674368001", false,
                  "Il risultato della finestra, 1307674368001, è diverso: è quello della somma "
                  "della finestra, secondo le sue regole."},
        WindowRow{"Rounded", "1.30767436800E12", false,
                  "Il risultato della finestra, 1.30767436800E12, è arrotondato."},
        WindowRow{"Negative", "Numero troppo grande", false,
                  "La finestra mostra \"Numero troppo grande\": la sua somma, arrotondata a ogni "
                  "passo, è risultata negativa."},
        WindowRow{"Overflow", "Floating point overflow", true,
                  "La finestra ha dato l'errore \"Floating point overflow.\": la sua somma, "
                  "arrotondata a ogni passo, è uscita dal formato esteso a 80 bit."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CountTextsTest, GroupTheirNumbersAndSayOneDigitInTheSingular) {
  EXPECT_EQ(exact::DigitCountText({40, 40}, 48, kItalian), "N = 40, M = 40: 48 cifre.");
  EXPECT_EQ(exact::DigitCountText({1, 1}, 1, kItalian), "N = 1, M = 1: 1 cifra.");
  EXPECT_EQ(exact::ReadyText(300000, kItalian), "Conteggio esatto pronto: 300.000 cifre");
  EXPECT_EQ(exact::ReadyText(2586, kEnglish), "Conteggio esatto pronto: 2,586 cifre");
  EXPECT_EQ(exact::CountingText({100000, 50000}, kItalian),
            "Conteggio esatto di N = 100.000, M = 50.000 in corso.");
  // The share is a fraction of the whole, shown as a percentage and held at 100: 0.25 gives 25%,
  // and 1.5 gives 100%, not 150%.
  EXPECT_EQ(exact::ProgressText(0.25), "Conteggio esatto: fatto il 25%.");
  EXPECT_EQ(exact::ProgressText(1.5), "Conteggio esatto: fatto il 100%.");
}

}  // namespace
