// The count command and the hide rule over a model of the three fields: outcomes, errors, and
// the result field's state across counts and edits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/0-errors/Errors.h"
#include "core/4-command/CountCommand.h"
#include "tests/support/RowName.h"

namespace {

// Text the result field shows in place of a number when the signed sum comes out negative. The
// rows below compare it letter for letter.
constexpr char kNegativeCount[] = "Numero troppo grande";
// Put into the result field before a count, so that a count that left the text alone can be told
// from one that wrote it.
constexpr char kFormerText[] = "former text";

// What a count did: the result field's state, and the error it raised if any.
std::string RunCount(CountFormModel& form) {
  // Stays empty after a successful count, so the outcome then equals Showing(text) with nothing
  // added.
  std::string error;
  try {
    // Both handlers fall through to the return, so the field's state is read after a failed count
    // too. An exception of another type leaves this function and fails the test.
    form.Button1Click();
  } catch (const EConvertError& convertError) {
    error = " after EConvertError: " + convertError.Message();
  } catch (const EOverflow& overflow) {
    error = " after EOverflow: " + overflow.Message();
  }
  // The layout must match Showing and Failing letter for letter, as in: visible, '6'.
  return std::string(form.Edit2.visible ? "visible" : "hidden") + ", '" + form.Edit2.text + "'" +
         error;
}

std::string Showing(const std::string& text) { return "visible, '" + text + "'"; }

// A failed count still makes the field visible but leaves its text as it was. The argument starts
// with the error's type name, because RunCount puts that name before the message.
std::string Failing(const std::string& error) { return Showing(kFormerText) + " after " + error; }

// One count: the texts entered for N and M, and the string RunCount must return. GoogleTest needs
// names that are unique within the suite and made of letters, digits and underscores.
struct Count {
  const char* name;
  const char* nText;
  const char* mText;
  std::string outcome;
};

// GoogleTest prints a failing parameter through this operator; without it the report would fall
// back on the raw bytes of the row.
std::ostream& operator<<(std::ostream& out, const Count& row) { return out << row.name; }

class CountCommandTest : public testing::TestWithParam<Count> {};

// The result field starts hidden with a former text, to show what a count changes.
TEST_P(CountCommandTest, LeavesTheResultField) {
  const Count& row = GetParam();
  CountFormModel form;
  // Edit1 holds N, Edit3 holds M and Edit2 is the result field.
  form.Edit1.text = row.nText;
  form.Edit3.text = row.mText;
  form.Edit2.text = kFormerText;
  form.Edit2.visible = false;
  EXPECT_EQ(RunCount(form), row.outcome) << row.name;
}

// Three onto two is 2^3 - 2 * 1^3 = 6, and four onto three is 81 - 3 * 16 + 3 = 36. For N = 0 or
// below, Power gives 1, so M = 2 yields 1 - 2 = -1 and the message appears. With M above N the
// exact count is 0; the rows 16, 18 and 15, 17 pin what rounding leaves of the sum instead. $10 is
// hexadecimal 16, hence 2^16 - 2 = 65534.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountCommandTest,
    testing::Values(
        Count{"ThreeOntoTwo", "3", "2", Showing("6")},
        Count{"FourOntoThree", "4", "3", Showing("36")},
        Count{"NoSurjection", "2", "3", Showing("0")}, Count{"ZeroM", "5", "0", Showing("0")},
        Count{"NegativeM", "5", "-3", Showing("0")}, Count{"ZeroNOntoOne", "0", "1", Showing("1")},
        Count{"NegativeSumForZeroN", "0", "2", Showing(kNegativeCount)},
        Count{"NegativeSumForNegativeN", "-3", "2", Showing(kNegativeCount)},
        Count{"NegativeSumWithoutSurjections", "16", "18", Showing(kNegativeCount)},
        Count{"PositiveSumWithoutSurjections", "15", "17", Showing("3")},
        Count{"NegativeSumForFortyFactorial", "40", "40", Showing(kNegativeCount)},
        Count{"ScientificCount", "20", "20", Showing("2.43290200814015E18")},
        Count{"HexadecimalN", "$10", "2", Showing("65534")},
        Count{"LeadingBlanks", " 3", " 2", Showing("6")},
        Count{"EmptyN", "", "2", Failing("EConvertError: '' is not a valid integer value")},
        Count{"RejectedM", "3", "x", Failing("EConvertError: 'x' is not a valid integer value")},
        Count{"BothRejectedQuotesN", "abc", "xyz",
              Failing("EConvertError: 'abc' is not a valid integer value")},
        Count{"Overflow", "100000", "1000", Failing("EOverflow: Floating point overflow")}),
    RowName());

// A field that counts how often it is read and written.
class CountedField final : public CountField {
 public:
  std::string Text() const override {
    ++reads;
    return text;
  }
  // Counts a write even when the text is the same, so leaving out a needless write is up to
  // CountCommand.
  void SetText(const std::string& newText) override {
    ++writes;
    text = newText;
  }
  void SetVisible(bool) override {}

  std::string text;
  // Mutable because Text() is const and still has to count.
  mutable int reads = 0;
  int writes = 0;
};

// N is converted before M is read, which is also why BothRejectedQuotesN above names the N text.
TEST(CountCommandFieldsTest, RejectedNLeavesMUnread) {
  CountedField nField, mField, resultField;
  nField.text = "abc";
  mField.text = "2";
  EXPECT_THROW(CountCommand(nField, mField, resultField), EConvertError);
  EXPECT_EQ(mField.reads, 0) << "the M field was read after the N text was rejected";
}

// The first count changes the empty result text to 6; the second arrives at 6 again and must not
// call SetText.
TEST(CountCommandFieldsTest, SameTextIsNotWrittenAgain) {
  CountedField nField, mField, resultField;
  nField.text = "3";
  mField.text = "2";
  CountCommand(nField, mField, resultField);
  CountCommand(nField, mField, resultField);
  EXPECT_EQ(resultField.writes, 1) << "result field written although it already showed 6";
}

TEST(CountSequenceTest, EditingMLeavesTheCountShown) {
  CountFormModel form;
  form.Edit1.text = "3";
  form.Edit3.text = "2";
  form.Button1Click();
  form.Edit3.text = "5";
  EXPECT_EQ(std::string(form.Edit2.visible ? "visible" : "hidden") + " " + form.Edit2.text,
            "visible 6");
}

// Hiding and counting are separate steps: Edit1Change clears visibility but keeps the 6, and the
// rejected 3x then makes that old 6 visible again beside the error.
TEST(CountSequenceTest, EditingNHidesAndAFailedCountShowsTheFormerCount) {
  CountFormModel form;
  form.Edit1.text = "3";
  form.Edit3.text = "2";
  EXPECT_EQ(RunCount(form), Showing("6"));
  form.Edit1.text = "3x";
  form.Edit1Change();
  EXPECT_FALSE(form.Edit2.visible) << "result field still visible after editing N";
  EXPECT_EQ(form.Edit2.text, "6") << "hiding changed the result text";
  EXPECT_EQ(RunCount(form),
            Showing("6") + " after EConvertError: '3x' is not a valid integer value");
}

// 2^8192 makes Power overflow in its last squaring. The new form's result text is still empty, so
// an empty field is shown; the second count checks that nothing of the overflow carries over.
TEST(CountSequenceTest, CountAfterAnOverflowShowsSix) {
  CountFormModel form;
  form.Edit1.text = "8192";
  form.Edit3.text = "2";
  EXPECT_EQ(RunCount(form), Showing("") + " after EOverflow: Floating point overflow");
  form.Edit1.text = "3";
  EXPECT_EQ(RunCount(form), Showing("6"));
}

}  // namespace
