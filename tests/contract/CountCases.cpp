// Counts through the window, and the error box: its text and caption, Form1 out of reach while it
// is open, and the focus given back to the button that counted once OK is pressed.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

using widgetset::FocusReason;

struct CountRow {
  std::string name;
  std::string n;
  std::string m;
  std::string result;  // what the result field shows; empty when a box shows error instead
  std::string error;
};

void PrintTo(const CountRow& row, std::ostream* out) { *out << row.name; }

class Count : public ContractTest, public testing::WithParamInterface<CountRow> {};

// Counted by Enter on "CONTEGGIA": the box's OK gives the focus back to it.
TEST_P(Count, ShowsTheCountOrTheErrorBox) {
  const CountRow& row = GetParam();
  Form1->Edit1->SetText(row.n);
  Form1->Edit3->SetText(row.m);
  Form1->Edit2->SetVisible(true);
  FocusOn("Button1", FocusReason::Other);

  const std::optional<SeenBox> box = user().PressOkOnBoxDuring([&] { user().Press(Key::Enter); });

  if (row.error.empty()) {
    EXPECT_FALSE(box) << "a box showed \"" << box->text << '"';
    EXPECT_EQ(user().Text("Edit2"), row.result);
    EXPECT_TRUE(user().Shown("Edit2"));
    return;
  }
  ASSERT_TRUE(box) << "no error box";
  EXPECT_EQ(box->text, row.error);
  EXPECT_EQ(box->caption, kApplicationTitle);
  EXPECT_FALSE(box->formEnabled) << "Form1 could be reached while the box was open";
  EXPECT_TRUE(user().FormEnabled()) << "Form1 stayed disabled after OK";
  EXPECT_EQ(user().Focused(), "Button1") << "the focus was not given back";
  EXPECT_EQ(user().Text("Edit1"), row.n) << "the window lost the entry";
}

INSTANTIATE_TEST_SUITE_P(
    Form1, Count,
    testing::Values(CountRow{"ThreeOntoTwo", "3", "2", "6", ""},
                    CountRow{"BelowTenToTheFifteenInPlainDigits", "30", "3", "205887910869180", ""},
                    CountRow{"AboveInScientificForm", "32", "3", "1.85300730394996E15", ""},
                    CountRow{"FourDigitExponent", "1", "16378", "2.02948729446602E4911", ""},
                    CountRow{"LeadingSpaceInN", " 5", "5", "120", ""},
                    CountRow{"NegativeSumTooLarge", "40", "40", "Numero troppo grande", ""},
                    CountRow{"Overflow", "8192", "2", "", "Floating point overflow."},
                    CountRow{"EmptyN", "", "2", "", "'' is not a valid integer value."},
                    CountRow{"EmptyM", "3", "", "", "'' is not a valid integer value."},
                    CountRow{"LettersInN", "12a", "2", "", "'12a' is not a valid integer value."},
                    CountRow{"LettersInM", "3", "2a", "", "'2a' is not a valid integer value."}),
    RowName{});

// The result field shows before the count fails, with its former text; the next count goes on.
TEST_F(ContractTest, ErrorBoxAfterAClickGivesTheFocusBackToConteggia) {
  Form1->Edit1->SetText("x");
  Form1->Edit3->SetText("2");
  Form1->Edit2->SetVisible(false);

  const std::optional<SeenBox> box = user().PressOkOnBoxDuring([&] {
    user().Click("Button1", {10, 10});
  });

  ASSERT_TRUE(box) << "no error box";
  EXPECT_EQ(box->text, "'x' is not a valid integer value.");
  EXPECT_FALSE(box->formEnabled);
  EXPECT_TRUE(user().FormEnabled());
  EXPECT_EQ(user().Focused(), "Button1");
  EXPECT_TRUE(user().Shown("Edit2"));
  EXPECT_EQ(user().Text("Edit2"), "");

  Form1->Edit1->SetText("3");
  user().Click("Button1", {10, 10});
  EXPECT_EQ(user().Text("Edit2"), "6") << "no count after the box";
}

}  // namespace
}  // namespace contract
