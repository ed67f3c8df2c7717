// The count command over its field model against the reference pieces put together by the
// command's steps: the result field's text, or the error with its message.
#include <gtest/gtest.h>

#include <random>

#include "core/0-errors/Errors.h"
#include "core/3-text/DecimalSymbol.h"
#include "core/4-command/CountCommand.h"
#include "tests/reference/CountPairs.h"
#include "tests/reference/Mismatches.h"
#include "tests/reference/ReferenceCountText.h"
#include "tests/reference/ReferenceIntegerEntry.h"
#include "tests/reference/ReferenceSurjections.h"

namespace reference {
namespace {

// Runs pairs of entry texts through the form model's Button1Click and through a reference built
// from ReadInteger, Surjections and CountText. Both runs are reduced to a CommandOutcome, so one
// equality covers the field's text, its visibility and the error's class and message. The core's
// result field is seeded with this text and the reference outcome starts from it too, so a count
// that fails must leave the field's text as it was.
constexpr const char* kFormerText = "former text";

// What a count leaves behind: the result field's text, or the error it raised.
struct CommandOutcome {
  std::string resultText;
  bool resultVisible = false;
  std::string error;  // class and message; empty when the count succeeded

  bool operator==(const CommandOutcome&) const = default;
};

std::string Show(const CommandOutcome& outcome) {
  return "field '" + outcome.resultText + "' " + (outcome.resultVisible ? "visible" : "hidden") +
         (outcome.error.empty() ? "" : ", " + outcome.error);
}

CommandOutcome RunCore(const std::string& nText, const std::string& mText) {
  CountFormModel form;
  form.Edit1.text = nText;
  form.Edit3.text = mText;
  form.Edit2.text = kFormerText;
  form.Edit2.visible = false;
  CommandOutcome outcome;
  try {
    // The field is read after the handlers, so a failed count is still compared by what it left in
    // the form. Another exception gives an "unexpected error" text that RunReference never
    // produces, so it shows up as a mismatch instead of ending the test.
    form.Button1Click();
  } catch (const EConvertError& error) {
    outcome.error = "EConvertError: " + error.Message();
  } catch (const EOverflow& error) {
    outcome.error = "EOverflow: " + error.Message();
  } catch (const std::exception& error) {
    outcome.error = std::string("unexpected error: ") + error.what();
  }
  outcome.resultText = form.Edit2.text;
  outcome.resultVisible = form.Edit2.visible;
  return outcome;
}

CommandOutcome RunReference(const std::string& nText, const std::string& mText) {
  // Visible from the outset: the command is expected to show the result field before it reads the
  // entries, so even a rejected entry leaves it visible with the former text.
  CommandOutcome outcome{kFormerText, true, ""};
  // N is read and judged before M. With "x" in both fields the expected error is the one for N,
  // and M is never read.
  const IntegerEntry N = ReadInteger(nText);
  if (!N.value) {
    outcome.error = "EConvertError: " + N.message;
    return outcome;
  }
  const IntegerEntry M = ReadInteger(mText);
  if (!M.value) {
    outcome.error = "EConvertError: " + M.message;
    return outcome;
  }
  const Checked<Real> count = Surjections(*N.value, *M.value, LiteralWhereCheap(*M.value));
  if (std::holds_alternative<OverflowSite>(count)) {
    outcome.error = "EOverflow: Floating point overflow";
    return outcome;
  }
  const Real& x = std::get<Real>(count);
  // Only a count below zero gives the fixed words; a count of exactly 0 has sign 0 and goes
  // through CountText like a positive one.
  outcome.resultText =
      mpfr_sgn(x.get()) < 0 ? "Numero troppo grande" : CountText(ExtendedFrom(x), DecimalSymbol());
  return outcome;
}

// The same Integer written in the ways the entry accepts, and now and then a way it rejects.
std::string Written(std::int32_t value, std::mt19937_64& random) {
  switch (random() % 8) {
    case 0: {
      char text[16];
      // The cast prints a negative value as its 32-bit pattern: -1 becomes "$FFFFFFFF". With "$",
      // eight digits and the terminator, at most 10 of the 16 bytes are used.
      std::snprintf(text, sizeof text, "$%X", static_cast<unsigned>(value));
      return text;
    }
    case 1:
      return "  " + std::to_string(value);
    case 2:
      // A negative value keeps its plain form, since the prefix would put a plus in front of its
      // minus.
      return value >= 0 ? "+00" + std::to_string(value) : std::to_string(value);
    case 3:
      return std::to_string(value) + (random() % 2 == 0 ? " " : "%");
    default:
      return std::to_string(value);
  }
}

TEST(CountCommandDifferential, WrittenPairs) {
  Mismatches mismatches("count command");
  std::mt19937_64 random(1302);
  std::vector<CountPair> pairs = SmallPairs();
  for (const CountPair pair : OverflowBoundaryPairs()) pairs.push_back(pair);
  for (const CountPair pair : ExtremePairs()) pairs.push_back(pair);
  mismatches.Check(pairs.size());
  for (const CountPair& pair : pairs) {
    // The two texts are drawn in separate statements to fix their order. As arguments of one call
    // they could be evaluated either way round, and the seed would no longer determine the pairs.
    const std::string nText = Written(pair.N, random);
    const std::string mText = Written(pair.M, random);
    const CommandOutcome core = RunCore(nText, mText);
    const CommandOutcome expected = RunReference(nText, mText);
    if (core != expected) {
      mismatches.Add("N text '" + nText + "', M text '" + mText + "': core " + Show(core) +
                     "; reference " + Show(expected));
    }
  }
}

}  // namespace
}  // namespace reference
