// Enter, Space and Esc on each kind of control: only a focused button answers, "CONTEGGIA" by
// counting and "Esci" by ending the program; which edits hide the result field; and a paste that
// keeps only its first line.
#include <functional>
#include <ostream>
#include <string>

#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

using widgetset::FocusReason;

// One key on one control. The two flags are independent outcomes, and a row with both false says
// that the key does nothing there.
struct KeyRow {
  std::string name;
  std::string control;
  Key key;
  Modifiers modifiers;
  bool counts;
  bool endsProgram;
};

void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

class KeyOnControl : public ContractTest, public testing::WithParamInterface<KeyRow> {};

// N = 3 and M = 2, and a result field shown empty: a count writes 6 into it.
TEST_P(KeyOnControl, OnlyAFocusedButtonAnswers) {
  // The result field is made visible without a count and left empty, so a "6" in it can only come
  // from the key under test.
  const KeyRow& row = GetParam();
  Form1->Edit1->SetText("3");
  Form1->Edit3->SetText("2");
  Form1->Edit2->SetVisible(true);

  // The focus is set inside the action because the driver may run the program's loop before it, as
  // the null driver does, and what it returns tells whether the key ended the program.
  const std::optional<int> exitCode = user().ExitCodeAfter([&] {
    FocusOn(row.control, FocusReason::Other);
    user().Press(row.key, row.modifiers);
  });

  // Compares two truth values, so it works both ways: a row that counts needs the "6", and a row
  // that does not count fails if it appears.
  EXPECT_EQ(user().Text("Edit2") == "6", row.counts)
      << "the result field shows \"" << user().Text("Edit2") << "\"";
  EXPECT_EQ(exitCode.has_value(), row.endsProgram);
  // Without an exit code the program is still running and there is no value to compare; when there
  // is one, it must be the normal 0.
  if (exitCode) {
    EXPECT_EQ(*exitCode, 0);
  }
}

// Enter on a button works without modifiers only: with Shift, Ctrl or Alt the same key on Button1
// neither counts nor ends the program. Esc does nothing even on Button2.
INSTANTIATE_TEST_SUITE_P(
    Form1, KeyOnControl,
    testing::Values(
        KeyRow{"EnterInNField", "Edit1", Key::Enter, kNoModifier, false, false},
        KeyRow{"KeypadEnterInMField", "Edit3", Key::KeypadEnter, kNoModifier, false, false},
        KeyRow{"EnterInResultField", "Edit2", Key::Enter, kNoModifier, false, false},
        KeyRow{"SpaceInNField", "Edit1", Key::Space, kNoModifier, false, false},
        KeyRow{"EscInMField", "Edit3", Key::Escape, kNoModifier, false, false},
        KeyRow{"SpaceOnConteggia", "Button1", Key::Space, kNoModifier, true, false},
        KeyRow{"EnterOnConteggia", "Button1", Key::Enter, kNoModifier, true, false},
        KeyRow{"KeypadEnterOnConteggia", "Button1", Key::KeypadEnter, kNoModifier, true, false},
        KeyRow{"ShiftEnterOnConteggia", "Button1", Key::Enter, kShift, false, false},
        KeyRow{"CtrlEnterOnConteggia", "Button1", Key::Enter, kCtrl, false, false},
        KeyRow{"AltEnterOnConteggia", "Button1", Key::Enter, kAlt, false, false},
        KeyRow{"EscOnConteggia", "Button1", Key::Escape, kNoModifier, false, false},
        KeyRow{"SpaceOnEsci", "Button2", Key::Space, kNoModifier, false, true},
        KeyRow{"EnterOnEsci", "Button2", Key::Enter, kNoModifier, false, true},
        KeyRow{"EscOnEsci", "Button2", Key::Escape, kNoModifier, false, false}),
    RowName{});

// One edit of one field. The edit acts on a fully selected text, so typing and pasting replace it
// and Backspace empties it.
struct ChangeRow {
  std::string name;
  std::string field;  // entered by the keyboard, its text all selected
  std::function<void(Driver&)> edit;
  bool hidesResult;
  std::string resultText;  // hidden or not, the result field keeps its text
};

void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

class HideRule : public ContractTest, public testing::WithParamInterface<ChangeRow> {};

// After counting 3 onto 2 the result field shows 6.
TEST_P(HideRule, EveryChangeOfNAndNoOtherHidesTheResultField) {
  const ChangeRow& row = GetParam();
  Form1->Edit1->SetText("3");
  Form1->Edit3->SetText("2");
  // The click both fills the result field and shows it, which gives the edit below something to
  // hide. It also moves the focus to the button, so the field is entered after it.
  user().Click("Button1", {10, 10});
  // Without a shown result the rows that expect it hidden could pass for the wrong reason.
  ASSERT_EQ(user().Text("Edit2"), "6") << "the count did not run";
  EnterByKeyboard(row.field);
  // Read after the field is entered, so the comparison below sees the edit alone.
  const std::string before = EditNamed(row.field).Text();

  row.edit(user());

  // An edit that reached nothing would leave the result field shown, and the rows that expect just
  // that would pass without testing anything.
  ASSERT_NE(EditNamed(row.field).Text(), before) << "the edit changed nothing";
  EXPECT_EQ(user().Shown("Edit2"), !row.hidesResult);
  // Asked of the form library, since the text must be kept even while the field is hidden. It is
  // "6" except where the edit went into the result field itself, whose selected "6" the typed "4"
  // replaces.
  EXPECT_EQ(Form1->Edit2->Text(), row.resultText);
}

// The new texts "4", "" and "7" differ from the starting 3, 2 and 6, so each of these edits is a
// real change in the field it is used on.
void TypeFour(Driver& user) { user.Type("4"); }
void DeleteBack(Driver& user) { user.Press(Key::Backspace); }
void PasteSeven(Driver& user) { user.Paste("7"); }

INSTANTIATE_TEST_SUITE_P(Form1, HideRule,
                         testing::Values(ChangeRow{"TypingInN", "Edit1", TypeFour, true, "6"},
                                         ChangeRow{"DeletingInN", "Edit1", DeleteBack, true, "6"},
                                         ChangeRow{"PastingIntoN", "Edit1", PasteSeven, true, "6"},
                                         ChangeRow{"TypingInM", "Edit3", TypeFour, false, "6"},
                                         ChangeRow{"DeletingInM", "Edit3", DeleteBack, false, "6"},
                                         ChangeRow{"TypingInResultField", "Edit2", TypeFour, false,
                                                   "4"}),
                         RowName{});

// Two rules in one run: after the count field is edited the Tab order closes over the gap, and the
// next count opens it again.
TEST_F(ContractTest, HiddenResultFieldLeavesTheCycleAndComesBackWithTheNextCount) {
  Form1->Edit1->SetText("3");
  Form1->Edit3->SetText("2");
  EnterByKeyboard("Edit1");
  user().Type("4");  // over the selected 3
  ASSERT_FALSE(user().Shown("Edit2"));
  user().Press(Key::Tab);
  ASSERT_EQ(user().Focused(), "Button1");

  // With the result field shown this Tab would stop at Edit2; hidden, it goes from Button1
  // straight to Button2.
  user().Press(Key::Tab);
  EXPECT_EQ(user().Focused(), "Button2") << "the hidden result field took the focus";
  // Back over the same gap to Button1, where Space then counts with N = 4 and M = 2.
  user().Press(Key::Tab, kShift);
  user().Press(Key::Space);

  EXPECT_TRUE(user().Shown("Edit2"));
  // The text was never "14" before, so it proves a fresh count and not an old result shown again.
  EXPECT_EQ(user().Text("Edit2"), "14");
}

struct PasteRow {
  std::string name;
  std::string field;  // holds "7", entered by the keyboard
  std::string pasted;
  std::string kept;
};

void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.name; }

// A hundred lines of "5", 200 characters with their line ends, of which a field may keep the first
// character alone.
std::string HundredLines() {
  std::string lines;
  for (int line = 0; line < 100; ++line) lines += "5\n";
  return lines;
}

class Paste : public ContractTest, public testing::WithParamInterface<PasteRow> {};

TEST_P(Paste, KeepsTheTextBeforeTheFirstLineBreak) {
  const PasteRow& row = GetParam();
  // Set before the field is entered, so the "7" is selected and the paste replaces it instead of
  // being added to it.
  EditNamed(row.field).SetText("7");
  EnterByKeyboard(row.field);

  user().Paste(row.pasted);

  // The text on the screen and the text the program reads are checked apart, because a cut made in
  // just one of them would leave the two in disagreement.
  EXPECT_EQ(user().Text(row.field), row.kept);
  EXPECT_EQ(EditNamed(row.field).Text(), row.kept) << "the form library's text";
}

// "\n", "\r\n" and a single "\r" each end the first line, while a blank does not: "12 34" is kept
// whole. A paste that starts with a break has an empty first line, yet it still replaces the
// selected "7", leaving "".
INSTANTIATE_TEST_SUITE_P(
    Form1, Paste,
    testing::Values(PasteRow{"NewlineInN", "Edit1", "12\n34\n", "12"},
                    PasteRow{"NewlineInResultField", "Edit2", "12\n34\n", "12"},
                    PasteRow{"NewlineInM", "Edit3", "12\n34\n", "12"},
                    PasteRow{"WindowsLineEnds", "Edit3", "12\r\n34\r\n", "12"},
                    PasteRow{"CarriageReturnAlone", "Edit3", "12\r34", "12"},
                    PasteRow{"NoLineBreak", "Edit3", "12 34", "12 34"},
                    PasteRow{"HundredLines", "Edit3", HundredLines(), "5"},
                    PasteRow{"EmptyFirstLineClearsTheSelection", "Edit3", "\n34", ""}),
    RowName{});

}  // namespace
}  // namespace contract
