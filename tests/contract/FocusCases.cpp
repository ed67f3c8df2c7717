// Moving between the controls: the tab cycle with and without the result field, the default look
// that follows the focus, AutoSelect by keyboard and not by mouse and on the first activation, the
// arrow keys on buttons, the caret that Up and Down move in a field, and the focus given back
// unchanged when the window is activated again.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

using widgetset::FocusReason;

// The buttons that show the heavier border of the default button.
std::string DefaultLooking(const Driver& user) {
  std::string names;
  for (const char* name : {"Button1", "Button2"}) {
    // Names are joined by a blank, so two buttons with the heavy border at once give "Button1
    // Button2", which equals no single expected name and fails the comparison.
    if (user.DefaultLooking(name)) names += names.empty() ? name : std::string(" ") + name;
  }
  // A word for the empty case, because the expected lists below spell it the same way and a
  // failure message stays readable.
  return names.empty() ? "none" : names;
}

// One walk through the tab cycle. The visits are the controls expected after each press, in order,
// and the last one is the starting field, so a row proves that the cycle closes.
struct CycleRow {
  std::string name;
  bool resultShown;
  Modifiers modifiers;  // Shift goes backwards
  std::vector<std::string> visits;
};

// GoogleTest finds this overload through the row's namespace and uses it in messages; without it a
// failing row would be printed as raw bytes.
void PrintTo(const CycleRow& row, std::ostream* out) { *out << row.name; }

class TabCycle : public ContractTest, public testing::WithParamInterface<CycleRow> {};

TEST_P(TabCycle, VisitsTheShownControlsWithTheDefaultLookOnButtons) {
  const CycleRow& row = GetParam();
  // Hidden before the first key press, so that the whole walk runs over the same set of controls.
  if (!row.resultShown) HideResultField();
  // The visits are counted from Edit1. With another start each later comparison would be off, so
  // the test stops here.
  ASSERT_EQ(user().Focused(), "Edit1");
  EXPECT_EQ(DefaultLooking(user()), "none") << "as the window opens";

  std::vector<std::string> visits;
  std::vector<std::string> looks;
  std::vector<std::string> expectedLooks;
  // One press for each expected visit. The results are collected and compared after the loop, so a
  // failure shows the whole route and not just its first wrong stop.
  for (const std::string& expected : row.visits) {
    user().Press(Key::Tab, row.modifiers);
    visits.push_back(user().Focused());
    looks.push_back(DefaultLooking(user()));
    // The expected look comes from the name: "Button1" expects itself, while "Edit2" expects
    // "none", since a field that has the focus leaves both buttons plain.
    expectedLooks.push_back(expected.starts_with("Button") ? expected : "none");
  }

  EXPECT_EQ(visits, row.visits);
  EXPECT_EQ(looks, expectedLooks) << "the default look does not follow the focused button";
}

// Forward the order is Edit1, Button1, Edit2, Button2, Edit3, and the Shift rows are the same ring
// read backwards. Hiding Edit2 shortens it from five stops to four and leaves the order of the
// others alone.
INSTANTIATE_TEST_SUITE_P(
    Form1, TabCycle,
    testing::Values(
        CycleRow{"Tab", true, kNoModifier, {"Button1", "Edit2", "Button2", "Edit3", "Edit1"}},
        CycleRow{"ShiftTab", true, kShift, {"Edit3", "Button2", "Edit2", "Button1", "Edit1"}},
        CycleRow{"TabSkipsHiddenResultField",
                 false,
                 kNoModifier,
                 {"Button1", "Button2", "Edit3", "Edit1"}},
        CycleRow{"ShiftTabSkipsHiddenResultField",
                 false,
                 kShift,
                 {"Edit3", "Button2", "Button1", "Edit1"}}),
    RowName{});

// One way into a field. The action must leave the focus in the named field; selected and caret are
// what the field shows afterwards, so 3 is the end of "123" and 0 its start.
struct EntryRow {
  std::string name;
  std::string field;  // holds "123" before it is entered
  std::function<void(Driver&)> enter;
  std::string selected;
  int caret;
};

void PrintTo(const EntryRow& row, std::ostream* out) { *out << row.name; }

class AutoSelect : public ContractTest, public testing::WithParamInterface<EntryRow> {};

TEST_P(AutoSelect, SelectsAllByKeyboardAndNotByMouse) {
  const EntryRow& row = GetParam();
  // The text is there before the field is entered, so a selection can only come from the entering
  // itself.
  EditNamed(row.field).SetText("123");

  row.enter(user());

  // A selection read from a field that was not entered would say nothing about AutoSelect, so a
  // wrong focus ends the test.
  ASSERT_EQ(user().Focused(), row.field);
  const Selection seen = user().SelectionIn(row.field);
  EXPECT_EQ(seen.selected, row.selected);
  EXPECT_EQ(seen.caret, row.caret);
}

INSTANTIATE_TEST_SUITE_P(Form1, AutoSelect,
                         testing::Values(EntryRow{"TabIntoMField", "Edit3",
                                                  [](Driver& user) {
                                                    // Button2 stands just before Edit3 in the cycle. The
                                                    // focus is put there by the program, and the Tab
                                                    // that follows is the keyboard entry under test.
                                                    FocusOn("Button2", FocusReason::Other);
                                                    user.Press(Key::Tab);
                                                  },
                                                  "123", 3},
                                         EntryRow{"TabFromMFieldRoundIntoNField", "Edit1",
                                                  [](Driver& user) {
                                                    // Edit3 is the last stop, so this Tab also goes
                                                    // round the end of the cycle to Edit1.
                                                    FocusOn("Edit3", FocusReason::Other);
                                                    user.Press(Key::Tab);
                                                  },
                                                  "123", 3},
                                         EntryRow{"ShiftTabIntoResultField", "Edit2",
                                                  [](Driver& user) {
                                                    // Going backwards from Button2 reaches Edit2 while
                                                    // the result field is shown; were it hidden, the
                                                    // focus would land on Button1.
                                                    FocusOn("Button2", FocusReason::Other);
                                                    user.Press(Key::Tab, kShift);
                                                  },
                                                  "123", 3},
                                         EntryRow{"ArrowFromConteggiaIntoResultField", "Edit2",
                                                  [](Driver& user) {
                                                    // An arrow key on a button moves the focus as Tab
                                                    // does, so the field it reaches has to select its
                                                    // text as well.
                                                    FocusOn("Button1", FocusReason::Other);
                                                    user.Press(Key::Right);
                                                  },
                                                  "123", 3},
                                         // Before the first character.
                                         EntryRow{"MouseClickLeavesTheCaretAtTheClick", "Edit3",
                                                  [](Driver& user) {
                                                    // Four pixels from the left edge is ahead of the
                                                    // "1", so the caret goes to 0 and nothing is
                                                    // selected. A selection made on entry would show
                                                    // "123" here.
                                                    user.Click("Edit3", {4, 15});
                                                  },
                                                  "", 0}),
                         RowName{});

class FirstActivation : public ContractTest {
 protected:
  // The text has to be in place before the window is shown: the first activation would have
  // nothing to select in an empty field, and the test could not tell whether it tried.
  void BeforeShowing() override { Form1->Edit1->SetText("42"); }
};

TEST_F(FirstActivation, SelectsTheNField) {
  ASSERT_EQ(user().Focused(), "Edit1");
  EXPECT_EQ(user().SelectionIn("Edit1").selected, "42");
}

// One arrow key pressed on a button: from has the focus before the key, to has it afterwards.
struct ArrowRow {
  std::string name;
  std::string from;
  Key key;
  bool resultShown;
  std::string to;
};

void PrintTo(const ArrowRow& row, std::ostream* out) { *out << row.name; }

class ArrowOnButton : public ContractTest, public testing::WithParamInterface<ArrowRow> {};

// Right and Down go forward like Tab, Left and Up go back like Shift+Tab. From Button1 that is
// Edit2 or Edit1, and with the result field hidden a step forward passes over Edit2 to Button2.
TEST_P(ArrowOnButton, MovesThroughTheTabCycle) {
  const ArrowRow& row = GetParam();
  if (!row.resultShown) HideResultField();
  FocusOn(row.from, FocusReason::Other);

  user().Press(row.key);

  EXPECT_EQ(user().Focused(), row.to);
}

INSTANTIATE_TEST_SUITE_P(
    Form1, ArrowOnButton,
    testing::Values(ArrowRow{"RightFromConteggia", "Button1", Key::Right, true, "Edit2"},
                    ArrowRow{"DownFromConteggia", "Button1", Key::Down, true, "Edit2"},
                    ArrowRow{"LeftFromConteggia", "Button1", Key::Left, true, "Edit1"},
                    ArrowRow{"UpFromConteggia", "Button1", Key::Up, true, "Edit1"},
                    ArrowRow{"RightFromEsci", "Button2", Key::Right, true, "Edit3"},
                    ArrowRow{"LeftFromEsci", "Button2", Key::Left, true, "Edit2"},
                    ArrowRow{"RightFromConteggiaSkipsHiddenResultField", "Button1", Key::Right,
                             false, "Button2"},
                    ArrowRow{"UpFromEsciSkipsHiddenResultField", "Button2", Key::Up, false,
                             "Button1"}),
    RowName{});

// One arrow key in a field that holds "1234". Caret positions lie between characters and run from
// 0, before the "1", to 4, after the "4".
struct CaretRow {
  std::string name;
  int from;  // the caret in "1234"
  Key key;
  Modifiers modifiers;
  std::string selected;
  std::optional<int> caret;  // which end of a selection has it, a Win32 field does not tell
};

void PrintTo(const CaretRow& row, std::ostream* out) { *out << row.name; }

class ArrowInField : public ContractTest, public testing::WithParamInterface<CaretRow> {};

TEST_P(ArrowInField, MovesTheCaretAndKeepsTheFocus) {
  const CaretRow& row = GetParam();
  Form1->Edit3->SetText("1234");
  // The focus comes before the caret: a driver may place the caret with key presses, as the null
  // driver does, and those go to the focused control.
  FocusOn("Edit3", FocusReason::Other);
  user().PlaceCaret("Edit3", row.from);

  user().Press(row.key, row.modifiers);

  EXPECT_EQ(user().Focused(), "Edit3");
  const Selection seen = user().SelectionIn("Edit3");
  EXPECT_EQ(seen.selected, row.selected);
  // Rows with a selection leave the caret open, so the check is made just for rows that name a
  // position.
  if (row.caret) {
    EXPECT_EQ(seen.caret, *row.caret);
  }
  // The arrows may move or select, but must not change the text.
  EXPECT_EQ(Form1->Edit3->Text(), "1234");
}

// Up and Down act as Left and Right in a one-line field: from 2, Up gives 1 and Down gives 3, and
// at either end the caret stays. With Shift from 2, Up selects the "2" before the caret and Down
// the "3" after it.
INSTANTIATE_TEST_SUITE_P(
    Form1, ArrowInField,
    testing::Values(CaretRow{"Left", 2, Key::Left, kNoModifier, "", 1},
                    CaretRow{"Right", 2, Key::Right, kNoModifier, "", 3},
                    CaretRow{"Up", 2, Key::Up, kNoModifier, "", 1},
                    CaretRow{"Down", 2, Key::Down, kNoModifier, "", 3},
                    CaretRow{"UpAtTheStartStays", 0, Key::Up, kNoModifier, "", 0},
                    CaretRow{"DownAtTheEndStays", 4, Key::Down, kNoModifier, "", 4},
                    CaretRow{"ShiftUpSelectsBack", 2, Key::Up, kShift, "2", std::nullopt},
                    CaretRow{"ShiftDownSelectsOn", 2, Key::Down, kShift, "3", std::nullopt}),
    RowName{});

// What the user sees of the fields and buttons.
struct Seen {
  std::string focused;
  // A list and not one name, so that two buttons with the heavy border, or none, are recorded as
  // they are.
  std::vector<std::string> defaultLooking;
  std::vector<std::string> selections;
  std::vector<int> carets;
  // Compares member by member, so a member added here is checked by the reactivation test without
  // further code, though PrintTo has to be extended to show it.
  friend bool operator==(const Seen&, const Seen&) = default;
};

// A failed comparison prints both states through this, with the selections in quotes so that an
// empty one can be seen.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "focus " << seen.focused << ", default look";
  for (const std::string& button : seen.defaultLooking) *out << " " << button;
  *out << ", carets";
  for (int caret : seen.carets) *out << " " << caret;
  *out << ", selections";
  for (const std::string& selection : seen.selections) *out << " \"" << selection << '"';
}

Seen WhatIsSeen(const Driver& user) {
  Seen seen{user.Focused(), {}, {}, {}};
  for (const char* name : {"Button1", "Button2"}) {
    if (user.DefaultLooking(name)) seen.defaultLooking.emplace_back(name);
  }
  // The fixed order gives selections and carets the same index for a field: index 2 is Edit3 in
  // both, before and after the switch.
  for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
    const Selection selection = user.SelectionIn(name);
    seen.selections.push_back(selection.selected);
    seen.carets.push_back(selection.caret);
  }
  return seen;
}

// The action gives the focus to one control by any means; whatever state it leaves is what must
// come back.
struct ReturnRow {
  std::string name;
  std::function<void(Driver&)> focus;
};

void PrintTo(const ReturnRow& row, std::ostream* out) { *out << row.name; }

class Reactivation : public ContractTest, public testing::WithParamInterface<ReturnRow> {};

// The test names no expected state. It takes one snapshot before the switch and one after, and the
// two must be equal.
TEST_P(Reactivation, GivesTheFocusBackUnchanged) {
  Form1->Edit3->SetText("1234");
  GetParam().focus(user());
  // Taken after the focus action and before the switch, so it already includes the caret or
  // default look that the action caused.
  const Seen before = WhatIsSeen(user());

  user().SwitchAwayAndBack();

  EXPECT_EQ(WhatIsSeen(user()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Form1, Reactivation,
    testing::Values(ReturnRow{"MFieldWithItsCaret",
                              [](Driver& user) {
                                // A mouse click enters the field without selecting its text. If
                                // the return ran AutoSelect again, the selection would change from
                                // empty to "1234" and the snapshots would differ.
                                user.Click("Edit3", {20, 15});
                              }},
                    ReturnRow{"Esci", [](Driver&) { FocusOn("Button2", FocusReason::Other); }},
                    ReturnRow{"Conteggia",
                              [](Driver&) { FocusOn("Button1", FocusReason::Other); }}),
    RowName{});

}  // namespace
}  // namespace contract
