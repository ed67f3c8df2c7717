// Moving between the controls by keyboard and mouse: the tab cycle with and without the result
// field, the default look that follows the focus, AutoSelect on keyboard entry only, the arrow
// keys, and the focus coming back when the window is activated again.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

// The name must belong to an edit whose widget is a QLineEdit: the cast gives null for any other
// widget, and the result is dereferenced at once.
QLineEdit& LineEdit(std::string_view name) {
  return *qobject_cast<QLineEdit*>(QtWidget(EditNamed(name)));
}

// The buttons that show the heavier border of the default button.
std::string DefaultLooking() {
  // Names are joined with a space, so if both buttons looked default the result would be "Button1
  // Button2", which matches no single expected name.
  std::string names;
  for (const char* name : {"Button1", "Button2"}) {
    if (qobject_cast<QPushButton*>(QtWidget(ControlNamed(name)))->isDefault()) {
      names += names.empty() ? name : std::string(" ") + name;
    }
  }
  // A word stands for the empty case so that expected values and failure messages read plainly.
  return names.empty() ? "none" : names;
}

// The reason is neither Tab nor a mouse press, so setting up the starting focus is not itself the
// kind of entry that the tests examine.
void FocusOn(std::string_view name) {
  QtWidget(ControlNamed(name))->setFocus(Qt::OtherFocusReason);
}

void HideResultField() { Form1->Edit1->SetText("5"); }  // any change of N hides it

struct CycleRow {
  std::string name;
  bool resultShown;
  Qt::KeyboardModifiers modifiers;  // Shift goes backwards
  // The control expected to hold the focus after each press, in order. The length of the list is
  // also the number of presses, and the last entry is the starting field, which closes the cycle.
  std::vector<std::string> visits;
};

void PrintTo(const CycleRow& row, std::ostream* out) { *out << row.name; }

class TabCycleTest : public ShownWindowTest, public testing::WithParamInterface<CycleRow> {};

TEST_P(TabCycleTest, VisitsTheShownControlsAndBackToTheNField) {
  const CycleRow& row = GetParam();
  if (!row.resultShown) HideResultField();
  // The lists in the table are only right when counted from Edit1, so the test stops here if the
  // focus starts elsewhere or if hiding the result field moved it.
  ASSERT_EQ(FocusedControl(), "Edit1");

  std::vector<std::string> visits;
  std::vector<std::string> looks;
  std::vector<std::string> expectedLooks;
  // Everything is gathered first and compared after the loop, so one wrong stop shows up in the
  // printout of the full cycle.
  for (const std::string& expected : row.visits) {
    Press(Qt::Key_Tab, row.modifiers);
    visits.push_back(FocusedControl());
    looks.push_back(DefaultLooking());
    // The expected look follows from the control's name. For Button1, Edit2, Button2, Edit3, Edit1
    // it is Button1, none, Button2, none, none.
    expectedLooks.push_back(expected.starts_with("Button") ? expected : "none");
  }

  EXPECT_EQ(visits, row.visits);
  EXPECT_EQ(looks, expectedLooks) << "the default look does not follow the focused button";
}

// Each Shift+Tab list is its Tab list reversed, with Edit1 kept at the end because both directions
// start and finish there. The rows without the result field drop Edit2 and keep the rest in order.
INSTANTIATE_TEST_SUITE_P(
    Form1, TabCycleTest,
    testing::Values(CycleRow{"TabWithResultField",
                             true,
                             Qt::NoModifier,
                             {"Button1", "Edit2", "Button2", "Edit3", "Edit1"}},
                    CycleRow{"ShiftTabWithResultField",
                             true,
                             Qt::ShiftModifier,
                             {"Edit3", "Button2", "Edit2", "Button1", "Edit1"}},
                    CycleRow{"TabSkipsHiddenResultField",
                             false,
                             Qt::NoModifier,
                             {"Button1", "Button2", "Edit3", "Edit1"}},
                    CycleRow{"ShiftTabSkipsHiddenResultField",
                             false,
                             Qt::ShiftModifier,
                             {"Edit3", "Button2", "Button1", "Edit1"}}),
    RowName{});

struct EntryRow {
  std::string name;
  std::string field;  // holds "123" before it is entered
  // Moves the focus into the field by the route under test. It runs in the test body, after the
  // window is shown and the text is set.
  std::function<void()> enter;
  QString selected;
  // Selecting all leaves the caret at the end of the text, hence 3 for "123".
  int caret;
};

void PrintTo(const EntryRow& row, std::ostream* out) { *out << row.name; }

class AutoSelectTest : public ShownWindowTest, public testing::WithParamInterface<EntryRow> {};

TEST_P(AutoSelectTest, SelectsAllOnKeyboardEntryOnly) {
  const EntryRow& row = GetParam();
  // Only the named field is filled. Setting N here for every row would hide Edit2, and the two
  // rows that enter it could not reach it.
  EditNamed(row.field).SetText("123");

  row.enter();

  // Selection and caret say nothing about the entry if the focus went to another control, so the
  // test stops on that.
  ASSERT_EQ(FocusedControl(), row.field);
  EXPECT_EQ(LineEdit(row.field).selectedText(), row.selected);
  EXPECT_EQ(LineEdit(row.field).cursorPosition(), row.caret);
}

INSTANTIATE_TEST_SUITE_P(Form1, AutoSelectTest,
                         testing::Values(EntryRow{"TabIntoMField", "Edit3",
                                                  [] {
                                                    // Button2 stands just before Edit3 in the tab order,
                                                    // so a single Tab enters the field.
                                                    FocusOn("Button2");
                                                    Press(Qt::Key_Tab);
                                                  },
                                                  "123", 3},
                                         EntryRow{"TabFromMFieldRoundIntoNField", "Edit1",
                                                  [] {
                                                    // Edit3 is the last stop, so this Tab wraps round to
                                                    // Edit1.
                                                    FocusOn("Edit3");
                                                    Press(Qt::Key_Tab);
                                                  },
                                                  "123", 3},
                                         EntryRow{"ShiftTabIntoResultField", "Edit2",
                                                  [] {
                                                    FocusOn("Button2");
                                                    Press(Qt::Key_Tab, Qt::ShiftModifier);
                                                  },
                                                  "123", 3},
                                         EntryRow{"ArrowFromConteggiaIntoResultField", "Edit2",
                                                  [] {
                                                    // An arrow key on a button moves the focus as Tab
                                                    // does, and the field reached this way is expected
                                                    // to be selected in full as well.
                                                    FocusOn("Button1");
                                                    Press(Qt::Key_Right);
                                                  },
                                                  "123", 3},
                                         EntryRow{"MouseClickLeavesCaretAtTheClick", "Edit3",
                                                  [] {
                                                    // The click lands four pixels from the left edge,
                                                    // before the first digit, so the caret belongs at 0
                                                    // with nothing selected.
                                                    QTest::mouseClick(QtWidget(*Form1->Edit3),
                                                                      Qt::LeftButton, {},
                                                                      QPoint(4, 15));
                                                  },
                                                  "", 0}),
                         RowName{});

// Built on WindowTest because the text has to be in place before the test itself shows the form;
// the selection then comes from the activation and not from a later key.
TEST_F(WindowTest, FirstActivationSelectsTheNField) {
  Form1->Edit1->SetText("42");
  ShowForm1();
  ASSERT_EQ(FocusedControl(), "Edit1");
  EXPECT_EQ(LineEdit("Edit1").selectedText(), QString("42"));
}

struct ArrowRow {
  std::string name;
  std::string from;
  Qt::Key key;
  bool resultShown;
  std::string to;
};

void PrintTo(const ArrowRow& row, std::ostream* out) { *out << row.name; }

class ArrowKeyTest : public ShownWindowTest, public testing::WithParamInterface<ArrowRow> {};

TEST_P(ArrowKeyTest, MovesThroughTheTabOrderFromAButton) {
  const ArrowRow& row = GetParam();
  // The field is hidden before the focus is placed, so the key press meets the shortened tab
  // order.
  if (!row.resultShown) HideResultField();
  FocusOn(row.from);

  Press(row.key);

  EXPECT_EQ(FocusedControl(), row.to);
}

// Right and Down go forward, Left and Up go back, through Edit1, Button1, Edit2, Button2, Edit3.
// With Edit2 hidden the two buttons become neighbours, so Right from Button1 reaches Button2 and
// Up from Button2 reaches Button1.
INSTANTIATE_TEST_SUITE_P(
    Form1, ArrowKeyTest,
    testing::Values(ArrowRow{"RightFromConteggia", "Button1", Qt::Key_Right, true, "Edit2"},
                    ArrowRow{"DownFromConteggia", "Button1", Qt::Key_Down, true, "Edit2"},
                    ArrowRow{"LeftFromConteggia", "Button1", Qt::Key_Left, true, "Edit1"},
                    ArrowRow{"UpFromConteggia", "Button1", Qt::Key_Up, true, "Edit1"},
                    ArrowRow{"RightFromEsci", "Button2", Qt::Key_Right, true, "Edit3"},
                    ArrowRow{"LeftFromEsci", "Button2", Qt::Key_Left, true, "Edit2"},
                    ArrowRow{"RightFromConteggiaSkipsHiddenResultField", "Button1", Qt::Key_Right,
                             false, "Button2"},
                    ArrowRow{"UpFromEsciSkipsHiddenResultField", "Button2", Qt::Key_Up, false,
                             "Button1"}),
    RowName{});

struct CaretRow {
  std::string name;
  Qt::Key key;
  int caret;  // from 2 in "1234"
};

void PrintTo(const CaretRow& row, std::ostream* out) { *out << row.name; }

class ArrowInFieldTest : public ShownWindowTest, public testing::WithParamInterface<CaretRow> {};

TEST_P(ArrowInFieldTest, MovesTheCaretAndKeepsTheFocus) {
  const CaretRow& row = GetParam();
  Form1->Edit3->SetText("1234");
  FocusOn("Edit3");
  // Set after the focus, so that whatever entering the field does to the caret is overwritten.
  // Position 2 of 4 leaves room to move either way.
  LineEdit("Edit3").setCursorPosition(2);

  Press(row.key);

  EXPECT_EQ(FocusedControl(), "Edit3");
  EXPECT_EQ(LineEdit("Edit3").cursorPosition(), row.caret);
}

// In a field Up acts like Left and Down like Right: from 2 they give 1 and 3, and the focus stays
// put.
INSTANTIATE_TEST_SUITE_P(Form1, ArrowInFieldTest,
                         testing::Values(CaretRow{"Left", Qt::Key_Left, 1},
                                         CaretRow{"Right", Qt::Key_Right, 3},
                                         CaretRow{"Up", Qt::Key_Up, 1},
                                         CaretRow{"Down", Qt::Key_Down, 3}),
                         RowName{});

// What the user sees of the fields and buttons.
struct Seen {
  std::string focus;
  std::string defaultLooking;
  // Selections and carets both run in the order Edit1, Edit2, Edit3.
  std::vector<QString> selections;
  std::vector<int> carets;
  // The defaulted comparison covers every member, so a member added to Seen joins the reactivation
  // check by itself. PrintTo has to be extended by hand.
  friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "focus " << seen.focus << ", default look " << seen.defaultLooking << ", carets";
  for (int caret : seen.carets) *out << " " << caret;
  *out << ", selections";
  // The quotes keep an empty selection visible in the message.
  for (const QString& selection : seen.selections) *out << " \"" << selection.toStdString() << '"';
}

Seen WhatIsSeen() {
  Seen seen{FocusedControl(), DefaultLooking(), {}, {}};
  for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
    seen.selections.push_back(LineEdit(name).selectedText());
    seen.carets.push_back(LineEdit(name).cursorPosition());
  }
  return seen;
}

struct ReturnRow {
  std::string name;
  std::function<void()> focus;
};

void PrintTo(const ReturnRow& row, std::ostream* out) { *out << row.name; }

class ReactivationTest : public ShownWindowTest, public testing::WithParamInterface<ReturnRow> {};

TEST_P(ReactivationTest, GivesTheFocusBackUnchanged) {
  // Gives the click in the first row some text to place a caret in.
  Form1->Edit3->SetText("1234");
  GetParam().focus();
  // A snapshot by value, taken after the row has set the focus and before the window loses it, so
  // later changes in the controls cannot alter it.
  const Seen before = WhatIsSeen();

  SwitchAwayAndBack();

  // All three fields are compared, not just the focused one. A return that selected the whole
  // field, as keyboard entry does, would change both its selection and possibly its caret, and
  // fail here.
  EXPECT_EQ(WhatIsSeen(), before);
}

INSTANTIATE_TEST_SUITE_P(Form1, ReactivationTest,
                         testing::Values(ReturnRow{"MFieldWithItsCaret",
                                                   [] {
                                                     // The caret position this click yields depends on
                                                     // the font, so the row names no number and relies on
                                                     // the snapshot.
                                                     QTest::mouseClick(QtWidget(*Form1->Edit3),
                                                                       Qt::LeftButton, {},
                                                                       QPoint(20, 15));
                                                   }},
                                         ReturnRow{"Esci", [] { FocusOn("Button2"); }},
                                         ReturnRow{"Conteggia", [] { FocusOn("Button1"); }}),
                         RowName{});

}  // namespace
