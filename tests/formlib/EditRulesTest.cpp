// An edit field's rules, kept by the form library whatever the widgetset: the caret on Up and
// Down, the first line of a paste, and one change notice for each change of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formlib/null/NullWidgetset.h"
#include "tests/formlib/NullFixture.h"
#include "tests/support/RowName.h"

namespace {

using nullwidgetset::Key;

struct Press {
  Key key;
  widgetset::Modifiers modifiers;
};

struct CaretRow {
  std::string name;
  std::vector<Press> presses;
  int caret;
  std::string selected;
};

class CaretKeysTest : public NullWindowTest, public testing::WithParamInterface<CaretRow> {};

// In "12345" with the caret at its end, after the field's own Left twice (caret at 3).
TEST_P(CaretKeysTest, MoveTheCaretAsLeftAndRightDo) {
  TypeIntoEdit("12345");
  ASSERT_TRUE(null_->PressKey(Key::Left));
  ASSERT_TRUE(null_->PressKey(Key::Left));
  for (const Press& press : GetParam().presses) {
    ASSERT_TRUE(null_->PressKey(press.key, press.modifiers));
  }
  EXPECT_EQ(EditPeer().Caret(), GetParam().caret);
  EXPECT_EQ(EditPeer().SelectedText(), GetParam().selected);
  EXPECT_EQ(EditPeer().Text(), "12345");
  EXPECT_TRUE(EditPeer().Focused()) << "the focus stays in the field";
}

constexpr widgetset::Modifiers kShift{.shift = true};
constexpr widgetset::Modifiers kCtrl{.ctrl = true};
constexpr widgetset::Modifiers kAlt{.alt = true};

INSTANTIATE_TEST_SUITE_P(
    Edit, CaretKeysTest,
    testing::Values(
        CaretRow{"UpGoesBack", {{Key::Up, {}}}, 2, ""},
        CaretRow{"DownGoesForward", {{Key::Down, {}}}, 4, ""},
        CaretRow{"UpStopsAtTheStart", std::vector<Press>(4, {Key::Up, {}}), 0, ""},
        CaretRow{"DownStopsAtTheEnd", std::vector<Press>(3, {Key::Down, {}}), 5, ""},
        CaretRow{"ShiftUpSelectsBack", {{Key::Up, kShift}, {Key::Up, kShift}}, 1, "23"},
        CaretRow{"ShiftDownSelectsForward", {{Key::Down, kShift}}, 4, "4"},
        CaretRow{
            "ShiftUpThenDownLeavesNoSelection", {{Key::Up, kShift}, {Key::Down, kShift}}, 3, ""},
        CaretRow{"UpAfterASelectionLeavesNone", {{Key::Down, kShift}, {Key::Up, {}}}, 3, ""},
        // Left to the field: the null field does nothing on Up and Down itself.
        CaretRow{"CtrlUpIsTheFieldsOwn", {{Key::Up, kCtrl}}, 3, ""},
        CaretRow{"AltDownIsTheFieldsOwn", {{Key::Down, kAlt}}, 3, ""}),
    RowName{});

struct PasteRow {
  std::string name;
  std::string pasted;
  std::string kept;
  int changes;
};

class PasteTest : public NullWindowTest, public testing::WithParamInterface<PasteRow> {};

// Pasted over the whole of "7": the field keeps the first line, as one change.
TEST_P(PasteTest, KeepsTheFirstLineAsOneChange) {
  TypeIntoEdit("7");
  ASSERT_TRUE(null_->PressKey(Key::Left, kShift));
  changes_ = 0;

  ASSERT_TRUE(null_->Paste(GetParam().pasted));

  EXPECT_EQ(EditPeer().Text(), GetParam().kept);
  EXPECT_EQ(changes_, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, PasteTest,
    testing::Values(PasteRow{"WindowsLineEnds", "12\r\n34\r\n", "12", 1},
                    PasteRow{"CarriageReturnAlone", "12\r34", "12", 1},
                    PasteRow{"LineFeedAlone", "12\n34", "12", 1},
                    PasteRow{"NoLineBreak", "12 34", "12 34", 1},
                    PasteRow{"EmptyFirstLineClearsTheSelection", "\n34", "", 1},
                    // Pasting "7" over "7" changes nothing and reports nothing.
                    PasteRow{"TheSameText", "7\n8", "7", 0}),
    RowName{});

TEST_F(NullWindowTest, SetTextReportsEachChangeOnce) {
  form_->Edit.SetText("5");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(EditPeer().Text(), "5");

  form_->Edit.SetText("5");
  EXPECT_EQ(changes_, 1) << "the same text again is no change";

  form_->Edit.SetText("");
  EXPECT_EQ(changes_, 2);
}

TEST_F(NullWindowTest, TypingReportsEachCharacterOnce) {
  TypeIntoEdit("123");
  EXPECT_EQ(changes_, 3);
  ASSERT_TRUE(null_->PressKey(Key::Backspace));
  EXPECT_EQ(changes_, 4);
  EXPECT_EQ(EditPeer().Text(), "12");
}

}  // namespace
