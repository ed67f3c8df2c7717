// The core's integer entry against the reference: the same Integer, or a rejection with the
// same message.
#include <gtest/gtest.h>

#include "core/0-errors/Errors.h"
#include "core/3-text/IntegerFromText.h"
#include "tests/reference/FieldTexts.h"
#include "tests/reference/Mismatches.h"
#include "tests/reference/ReferenceIntegerEntry.h"

namespace reference {
namespace {

// Every generated text goes through both IntegerFromText and ReadInteger, and the two outcomes,
// brought into the same IntegerEntry form, must agree in value and in message. RunCore turns the
// core's exceptions into messages, so that a rejection can be compared just like a value. The
// remaining helpers only shape the report of a difference and play no part in the comparison.
std::string Show(const IntegerEntry& entry) {
  return entry.value ? std::to_string(*entry.value) : "EConvertError \"" + entry.message + "\"";
}

IntegerEntry RunCore(const std::string& text) {
  IntegerEntry entry;
  try {
    entry.value = IntegerFromText(text);
  } catch (const EConvertError& error) {
    entry.message = error.Message();
  } catch (const std::exception& error) {
    // No message of the reference begins like this, so another standard exception shows up as a
    // mismatch for its text and the remaining texts still run.
    entry.message = std::string("unexpected error: ") + error.what();
  }
  return entry;
}

// Long texts are shown by their length and ends, to keep the report to one line.
std::string Quote(const std::string& text) {
  if (text.size() <= 80) return "'" + text + "'";
  return std::to_string(text.size()) + " bytes '" + text.substr(0, 20) + "..." +
         text.substr(text.size() - 20) + "'";
}

std::string Brief(const std::string& shown) {
  return shown.size() <= 120 ? shown
                             : shown.substr(0, 60) + "..." + shown.substr(shown.size() - 50);
}

void CompareTexts(const std::string& group, const std::vector<std::string>& texts) {
  Mismatches mismatches(group);
  mismatches.Check(texts.size());
  for (const std::string& text : texts) {
    const IntegerEntry core = RunCore(text);
    const IntegerEntry expected = ReadInteger(text);
    // Two empty optionals compare equal, so when both sides reject a text the message alone
    // decides.
    if (core.value != expected.value || core.message != expected.message) {
      mismatches.Add("IntegerFromText(" + Quote(text) + "): core " + Brief(Show(core)) +
                     ", reference " + Brief(Show(expected)));
    }
  }
}

TEST(IntegerFromTextDifferential, Boundaries) { CompareTexts("boundaries", BoundaryTexts()); }

TEST(IntegerFromTextDifferential, AssembledTexts) {
  CompareTexts("assembled texts", AssembledTexts());
}

TEST(IntegerFromTextDifferential, LongTexts) { CompareTexts("long texts", LongTexts()); }

TEST(IntegerFromTextDifferential, ScrambledTexts) {
  CompareTexts("scrambled texts", ScrambledTexts());
}

}  // namespace
}  // namespace reference
