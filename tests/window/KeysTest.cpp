// Enter, Space and Esc on each kind of control: only a focused button answers them, "CONTEGGIA"
// by counting and "Esci" by ending the program; and which edits hide the result field.
#include <QApplication>
#include <QClipboard>
#include <ostream>
#include <string>

#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/WindowFixture.h"

namespace {

struct KeyRow {
  std::string name;
  std::string control;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Counting and ending are judged separately; a row with both false says that the key must do
  // neither.
  bool counts;
  bool endsProgram;
};

void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

class KeyTest : public ShownWindowTest, public testing::WithParamInterface<KeyRow> {};

// N = 3 and M = 2, and a result field shown empty: a count writes 6 into it.
TEST_P(KeyTest, OnlyAFocusedButtonAnswers) {
  const KeyRow& row = GetParam();
  Form1->Edit1->SetText("3");
  Form1->Edit3->SetText("2");
  // This must come after N is set, because any change of N hides the result field, and a hidden
  // Edit2 could not take the focus in the EnterInResultField row.
  Form1->Edit2->SetVisible(true);

  // Focus and key press both happen inside the call, so a request to end the program made by
  // either is caught and reported as a result.
  const bool ended = EndsProgram([&] {
    QtWidget(ControlNamed(row.control))->setFocus(Qt::OtherFocusReason);
    Press(row.key, row.modifiers);
  });

  // Compared as two truth values, so the check works both ways: a missing 6 fails a counting row,
  // and a 6 fails any other row.
  EXPECT_EQ(Form1->Edit2->Text() == "6", row.counts)
      << "result field shows \"" << Form1->Edit2->Text() << "\"";
  EXPECT_EQ(ended, row.endsProgram) << (ended ? "the program was asked to end" : "it runs on");
  // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// Qt reports the keypad's Enter as Key_Enter with this modifier, and the main one as Key_Return
// without it.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Shift, Ctrl or Alt stops Enter from counting, while the keypad modifier does not. Esc does
// nothing even on "Esci".
INSTANTIATE_TEST_SUITE_P(
    Form1, KeyTest,
    testing::Values(
        KeyRow{"EnterInNField", "Edit1", Qt::Key_Return, kNone, false, false},
        KeyRow{"KeypadEnterInMField", "Edit3", Qt::Key_Enter, kKeypad, false, false},
        KeyRow{"EnterInResultField", "Edit2", Qt::Key_Return, kNone, false, false},
        KeyRow{"SpaceInNField", "Edit1", Qt::Key_Space, kNone, false, false},
        KeyRow{"EscInMField", "Edit3", Qt::Key_Escape, kNone, false, false},
        KeyRow{"SpaceOnConteggia", "Button1", Qt::Key_Space, kNone, true, false},
        KeyRow{"EnterOnConteggia", "Button1", Qt::Key_Return, kNone, true, false},
        KeyRow{"KeypadEnterOnConteggia", "Button1", Qt::Key_Enter, kKeypad, true, false},
        KeyRow{"ShiftEnterOnConteggia", "Button1", Qt::Key_Return, Qt::ShiftModifier, false, false},
        KeyRow{"CtrlEnterOnConteggia", "Button1", Qt::Key_Return, Qt::ControlModifier, false,
               false},
        KeyRow{"AltEnterOnConteggia", "Button1", Qt::Key_Return, Qt::AltModifier, false, false},
        KeyRow{"EscOnConteggia", "Button1", Qt::Key_Escape, kNone, false, false},
        KeyRow{"SpaceOnEsci", "Button2", Qt::Key_Space, kNone, false, true},
        KeyRow{"EnterOnEsci", "Button2", Qt::Key_Return, kNone, false, true},
        KeyRow{"EscOnEsci", "Button2", Qt::Key_Escape, kNone, false, false}),
    RowName{});

struct ChangeRow {
  std::string name;
  std::string field;  // entered by Tab, its text all selected
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool hidesResult;
  std::string resultText;  // hidden or not, the result field keeps its text
};

void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

class ResultFieldTest : public ShownWindowTest, public testing::WithParamInterface<ChangeRow> {};

// After counting 3 onto 2, the result field shows 6.
TEST_P(ResultFieldTest, HidesOnEveryChangeOfNAndNoOther) {
  const ChangeRow& row = GetParam();
  Form1->Edit1->SetText("3");
  Form1->Edit3->SetText("2");
  // Clicking Button1 counts and brings the result field into view. Of the 2^3 = 8 maps from 3
  // elements to 2, the 2 constant ones are not onto, which leaves 6.
  QTest::mouseClick(QtWidget(*Form1->Button1), Qt::LeftButton);
  ASSERT_EQ(Form1->Edit2->Text(), "6") << "the count did not run";
  // Only the pasting row uses this. The text differs from the 3 already in N, so the paste is a
  // real change.
  QApplication::clipboard()->setText("7");

  // The Tab reason makes the field select all its text, so the key replaces it: typing 4 over 6 in
  // the result field gives "4", not "64", and Backspace empties the field.
  QtWidget(ControlNamed(row.field))->setFocus(Qt::TabFocusReason);
  const std::string before = EditNamed(row.field).Text();
  Press(row.key, row.modifiers);

  // Without this check an ignored key would pass the rows for M, where the result is expected to
  // stay as it was.
  ASSERT_NE(EditNamed(row.field).Text(), before) << "the key changed nothing";
  EXPECT_EQ(Form1->Edit2->Visible(), !row.hidesResult);
  EXPECT_EQ(Form1->Edit2->Text(), row.resultText);
}

// N is changed by typing, deleting and pasting, and each must hide the result. The last row shows
// that editing the result field itself leaves it visible.
INSTANTIATE_TEST_SUITE_P(
    Form1, ResultFieldTest,
    testing::Values(
        ChangeRow{"TypingInN", "Edit1", Qt::Key_4, Qt::NoModifier, true, "6"},
        ChangeRow{"DeletingInN", "Edit1", Qt::Key_Backspace, Qt::NoModifier, true, "6"},
        ChangeRow{"PastingIntoN", "Edit1", Qt::Key_V, Qt::ControlModifier, true, "6"},
        ChangeRow{"TypingInM", "Edit3", Qt::Key_4, Qt::NoModifier, false, "6"},
        ChangeRow{"DeletingInM", "Edit3", Qt::Key_Backspace, Qt::NoModifier, false, "6"},
        ChangeRow{"TypingInResultField", "Edit2", Qt::Key_4, Qt::NoModifier, false, "4"}),
    RowName{});

}  // namespace
