// The exact count's window: opened from the result field's context menu (by the mouse and by the
// keyboard) and the system menu, its texts for the window's counts, Copia, Ferma, Chiudi and Esc,
// its focus and tab cycle, a new count while it is open, and the end of the program while it
// counts.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ExactCountForm.h"
#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

using widgetset::FocusReason;

constexpr char kOpenItem[] = "Conteggio esatto\u2026";
// A count of minutes on any machine, whatever its cores, which the window still starts: it runs
// when the next step comes, and shows its progress bar and Ferma.
constexpr char kLongN[] = "1000000";
constexpr char kLongM[] = "500000";

constexpr char kDigits40[] = "815915283247897734345611269596115894272000000000";

class ExactCount : public ContractTest {
 protected:
  void SetUp() override {
    ContractTest::SetUp();
    if (IsSkipped()) return;
    if (const char* why = user().Unreachable(Reach::SecondForms)) GTEST_SKIP() << why;
  }

  // The user counts N onto M in the main window, and presses OK on an error box.
  void CountInWindow(const std::string& n, const std::string& m) {
    Form1->Edit1->SetText(n);
    Form1->Edit3->SetText(m);
    user().PressOkOnBoxDuring([&] { user().Click("Button1", {10, 10}); });
  }

  // The user opens the exact count's window from the result field by that way.
  void OpenBy(MenuWay way) {
    if (way != MenuWay::RightClick) FocusOn("Edit2", FocusReason::Other);
    user().OpenContextMenu("Edit2", way);
    user().ChooseMenuItem(kOpenItem);
  }

  void Open(MenuWay way = MenuWay::RightClick) {
    if (const char* why = user().Unreachable(Reach::ContextMenu)) GTEST_SKIP() << why;
    OpenBy(way);
    ASSERT_TRUE(ExactCountForm != nullptr && user().Shown("DigitsMemo")) << "no window opened";
  }

  void WaitForTheCount() {
    user().RunUntil([] { return !ExactCountForm->Counting(); });
  }

  // The foci that Tab (Shift+Tab) visits from the focused control, as many as expected.
  std::vector<std::string> TabVisits(Modifiers modifiers, std::size_t count) {
    std::vector<std::string> visits;
    for (std::size_t step = 0; step < count; ++step) {
      user().Press(Key::Tab, modifiers);
      visits.push_back(user().Focused());
    }
    return visits;
  }
};

struct MenuWayRow {
  std::string name;
  MenuWay way;
};

void PrintTo(const MenuWayRow& row, std::ostream* out) { *out << row.name; }

class OpenedByTheMenu : public ExactCount, public testing::WithParamInterface<MenuWayRow> {};

// The toolkit's own items stay; the window opens with the focus on the number, and counts.
TEST_P(OpenedByTheMenu, OffersTheItemAfterTheStandardOnesAndOpensWithTheFocusOnTheNumber) {
  if (const char* why = user().Unreachable(Reach::ContextMenu)) GTEST_SKIP() << why;
  CountInWindow("3", "2");
  if (GetParam().way != MenuWay::RightClick) FocusOn("Edit2", FocusReason::Other);

  user().OpenContextMenu("Edit2", GetParam().way);
  const std::vector<std::string> items = user().MenuItems();
  ASSERT_GE(items.size(), 2u) << "the menu lost the toolkit's own items";
  EXPECT_EQ(items.back(), kOpenItem);
  user().ChooseMenuItem(kOpenItem);

  EXPECT_TRUE(user().MenuItems().empty()) << "the menu stayed open";
  ASSERT_TRUE(ExactCountForm != nullptr && user().Shown("DigitsMemo")) << "no window opened";
  EXPECT_EQ(user().Focused(), "DigitsMemo");
  WaitForTheCount();
  EXPECT_EQ(user().Text("DigitsMemo"), "6");
  EXPECT_TRUE(user().Shown("Edit1")) << "the main window went";
}

INSTANTIATE_TEST_SUITE_P(ExactCountForm, OpenedByTheMenu,
                         testing::Values(MenuWayRow{"RightClick", MenuWay::RightClick},
                                         MenuWayRow{"MenuKey", MenuWay::MenuKey},
                                         MenuWayRow{"ShiftF10", MenuWay::ShiftF10}),
                         RowName{});

TEST_F(ExactCount, TheSystemMenuOpensItToo) {
  if (const char* why = user().Unreachable(Reach::SystemMenu)) GTEST_SKIP() << why;
  CountInWindow("3", "2");
  user().ChooseSystemMenuItem(kOpenItem);
  ASSERT_TRUE(ExactCountForm != nullptr && user().Shown("DigitsMemo")) << "no window opened";
  WaitForTheCount();
  EXPECT_EQ(user().Text("DigitsMemo"), "6");
}

struct TextsRow {
  std::string name;
  std::string n, m;
  std::string digitCount;
  std::string digits;  // empty: not checked
  std::string comparison;
  std::string status;
};

void PrintTo(const TextsRow& row, std::ostream* out) { *out << row.name; }

class ExactTexts : public ExactCount, public testing::WithParamInterface<TextsRow> {};

TEST_P(ExactTexts, ShowTheNumberItsDigitsAndTheWindowsCountBesideIt) {
  const TextsRow& row = GetParam();
  CountInWindow(row.n, row.m);
  ASSERT_NO_FATAL_FAILURE(Open());
  WaitForTheCount();

  EXPECT_EQ(user().Text("DigitCountLabel"), row.digitCount);
  if (!row.digits.empty()) {
    EXPECT_EQ(user().Text("DigitsMemo"), row.digits);
  }
  EXPECT_EQ(user().Text("ComparisonLabel"), row.comparison);
  EXPECT_EQ(user().Text("StatusLabel"), row.status);
  EXPECT_FALSE(user().Shown("StopButton")) << "Ferma stayed for a count that is over";
}

INSTANTIATE_TEST_SUITE_P(
    ExactCountForm, ExactTexts,
    testing::Values(
        TextsRow{"TwentyOntoTwentyRounded", "20", "20", "N = 20, M = 20: 19 cifre.",
                 "2432902008176640000",
                 "Il risultato della finestra, 2.43290200814015E18, \u00e8 arrotondato.",
                 "Conteggio esatto pronto: 19 cifre"},
        TextsRow{"FortyOntoFortyTooLargeInTheWindow", "40", "40", "N = 40, M = 40: 48 cifre.",
                 kDigits40,
                 "La finestra mostra \"Numero troppo grande\": la sua somma, arrotondata a ogni "
                 "passo, \u00e8 risultata negativa.",
                 "Conteggio esatto pronto: 48 cifre"},
        TextsRow{"ThreeOntoTwoExact", "3", "2", "N = 3, M = 2: 1 cifra.", "6",
                 "Il risultato della finestra, 6, \u00e8 esatto.",
                 "Conteggio esatto pronto: 1 cifra"},
        TextsRow{"OverflowInTheWindowGroupedFigures", "8192", "2", "N = 8,192, M = 2: 2,467 cifre.",
                 "",
                 "La finestra ha dato l'errore \"Floating point overflow.\": la sua somma, "
                 "arrotondata a ogni passo, \u00e8 uscita dal formato esteso a 80 bit.",
                 "Conteggio esatto pronto: 2,467 cifre"}),
    RowName{});

struct RefusedRow {
  std::string name;
  std::string n, m;
  std::string statusStart;
  std::string statusEnd;
};

void PrintTo(const RefusedRow& row, std::ostream* out) { *out << row.name; }

class ExactRefused : public ExactCount, public testing::WithParamInterface<RefusedRow> {};

// Nothing starts: the status says why, and there are no digits.
TEST_P(ExactRefused, SaysWhyBeforeItStarts) {
  const RefusedRow& row = GetParam();
  CountInWindow(row.n, row.m);
  ASSERT_NO_FATAL_FAILURE(Open());

  EXPECT_FALSE(ExactCountForm->Counting());
  const std::string status = user().Text("StatusLabel");
  EXPECT_TRUE(status.starts_with(row.statusStart)) << status;
  EXPECT_TRUE(status.ends_with(row.statusEnd)) << status;
  EXPECT_EQ(user().Text("DigitsMemo"), "");
  EXPECT_FALSE(user().Shown("StopButton"));
}

INSTANTIATE_TEST_SUITE_P(
    ExactCountForm, ExactRefused,
    testing::Values(
        RefusedRow{"TooLargeForMemoryAndTime", "2147483647", "1073741823",
                   "Da N = 2,147,483,647, M = 1,073,741,823 il conteggio esatto avrebbe fino a ",
                   ": non viene avviato."},
        RefusedRow{"LettersInN", "12a", "2",
                   "N e M devono essere numeri interi: la finestra ha risposto \"'12a' is not a "
                   "valid integer value.\"",
                   ""},
        RefusedRow{"NegativeM", "3", "-2",
                   "N e M devono essere numeri interi da 0 a 2147483647: M = -2 \u00e8 fuori da "
                   "questo intervallo.",
                   ""}),
    RowName{});

TEST_F(ExactCount, SaysSoWhenTheWindowHasNotCountedYet) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(user().Text("StatusLabel"),
            "La finestra non ha ancora contato: premete CONTEGGIA, e qui compare il conteggio "
            "esatto.");
  EXPECT_FALSE(ExactCountForm->Counting());
}

TEST_F(ExactCount, CopiaAndTheKeyboardCopyTheWholeNumber) {
  CountInWindow("40", "40");
  ASSERT_NO_FATAL_FAILURE(Open());
  WaitForTheCount();

  ASSERT_EQ(user().Focused(), "DigitsMemo");
  user().Press(Key::A, kCtrl);
  user().Press(Key::C, kCtrl);
  EXPECT_EQ(user().ClipboardText(), kDigits40) << "Ctrl+A, Ctrl+C in the number";

  // The main window's paste puts something else on the clipboard.
  user().Click("Edit3", {10, 10});
  user().Paste("7");
  ASSERT_EQ(user().ClipboardText(), "7");
  user().Click("CopyButton", {10, 10});
  EXPECT_EQ(user().ClipboardText(), kDigits40) << "Copia";
}

// A long count shows its progress bar and Ferma; Ferma stops it, and says so.
TEST_F(ExactCount, FermaStopsALongCount) {
  CountInWindow(kLongN, kLongM);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(ExactCountForm->Counting());
  EXPECT_TRUE(user().Shown("CountProgress"));
  ASSERT_TRUE(user().Shown("StopButton"));

  user().Click("StopButton", {10, 10});

  EXPECT_FALSE(ExactCountForm->Counting());
  EXPECT_EQ(user().Text("StatusLabel"),
            "Conteggio fermato: premete CONTEGGIA per contare di nuovo.");
  EXPECT_FALSE(user().Shown("StopButton"));
  EXPECT_FALSE(user().Shown("CountProgress"));
  EXPECT_EQ(user().Text("DigitsMemo"), "");
  EXPECT_NE(user().Focused(), "nothing") << "the focus went with Ferma";
}

struct CloseRow {
  std::string name;
  std::function<void(Driver&)> close;
};

void PrintTo(const CloseRow& row, std::ostream* out) { *out << row.name; }

class ExactClosing : public ExactCount, public testing::WithParamInterface<CloseRow> {};

// The window goes, the main window takes the activation back, and a count that ran is stopped.
TEST_P(ExactClosing, ClosesTheWindowAndStopsItsCount) {
  CountInWindow(kLongN, kLongM);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(ExactCountForm->Counting());

  GetParam().close(user());

  EXPECT_FALSE(user().Shown("DigitsMemo")) << "the window stayed";
  EXPECT_FALSE(ExactCountForm->Counting()) << "its count runs on";
  // As soon as the window system has activated the main window.
  user().RunUntil([&] { return user().Focused() != "nothing"; });
  EXPECT_EQ(user().Focused(), "Edit2") << "the main window did not take the focus back";
  EXPECT_TRUE(user().Shown("Edit1"));
}

INSTANTIATE_TEST_SUITE_P(ExactCountForm, ExactClosing,
                         testing::Values(CloseRow{"Chiudi",
                                                  [](Driver& user) {
                                                    user.Click("CloseButton", {10, 10});
                                                  }},
                                         CloseRow{"EscInTheNumber",
                                                  [](Driver& user) { user.Press(Key::Escape); }},
                                         CloseRow{"EscOnChiudi",
                                                  [](Driver& user) {
                                                    FocusOn("CloseButton", FocusReason::Other);
                                                    user.Press(Key::Escape);
                                                  }}),
                         RowName{});

// Opened again after Chiudi, it counts the window's last count anew.
TEST_F(ExactCount, OpensAgainAfterChiudi) {
  CountInWindow("3", "2");
  ASSERT_NO_FATAL_FAILURE(Open());
  WaitForTheCount();
  user().Click("CloseButton", {10, 10});
  CountInWindow("20", "20");
  ASSERT_NO_FATAL_FAILURE(Open());
  WaitForTheCount();
  EXPECT_EQ(user().Text("DigitsMemo"), "2432902008176640000");
  EXPECT_EQ(user().Focused(), "DigitsMemo");
}

// The main window goes on working beside it: its new count stops the running one, says so, and
// is counted in its place.
TEST_F(ExactCount, ANewCountInTheWindowReplacesTheRunningOne) {
  CountInWindow(kLongN, kLongM);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(ExactCountForm->Counting());

  Form1->Edit1->SetText("20");
  Form1->Edit3->SetText("20");
  user().Click("Button1", {10, 10});

  EXPECT_EQ(user().Text("Edit2"), "2.43290200814015E18") << "the main window did not count";
  WaitForTheCount();
  EXPECT_EQ(
      user().Text("StatusLabel"),
      "Conteggio fermato: la finestra ha contato di nuovo. Conteggio esatto pronto: 19 cifre");
  EXPECT_EQ(user().Text("DigitsMemo"), "2432902008176640000");
  EXPECT_EQ(user().Text("DigitCountLabel"), "N = 20, M = 20: 19 cifre.");

  Form1->Edit1->SetText("40");
  Form1->Edit3->SetText("40");
  user().Click("Button1", {10, 10});
  WaitForTheCount();
  EXPECT_EQ(user().Text("DigitsMemo"), kDigits40) << "a count that was over is not followed";
  EXPECT_EQ(user().Text("StatusLabel"), "Conteggio esatto pronto: 48 cifre");
}

struct CycleRow {
  std::string name;
  bool longCount;  // Ferma shown
  Modifiers modifiers;
  std::vector<std::string> visits;
};

void PrintTo(const CycleRow& row, std::ostream* out) { *out << row.name; }

class ExactTabCycle : public ExactCount, public testing::WithParamInterface<CycleRow> {};

// From the number, round the window's controls and back: Copia only once there is a number,
// Ferma only while a long count runs.
TEST_P(ExactTabCycle, StaysInsideTheWindow) {
  const CycleRow& row = GetParam();
  CountInWindow(row.longCount ? kLongN : "3", row.longCount ? kLongM : "2");
  ASSERT_NO_FATAL_FAILURE(Open());
  if (!row.longCount) WaitForTheCount();
  ASSERT_EQ(user().Focused(), "DigitsMemo");

  EXPECT_EQ(TabVisits(row.modifiers, row.visits.size()), row.visits);
}

INSTANTIATE_TEST_SUITE_P(
    ExactCountForm, ExactTabCycle,
    testing::Values(
        CycleRow{"Counted", false, kNoModifier, {"CopyButton", "CloseButton", "DigitsMemo"}},
        CycleRow{"CountedBackwards", false, kShift, {"CloseButton", "CopyButton", "DigitsMemo"}},
        CycleRow{"Counting", true, kNoModifier, {"StopButton", "CloseButton", "DigitsMemo"}}),
    RowName{});

struct StoredControl {
  const char* name;
  TRect bounds;
};

// The window's controls as stored, for 96 pixels per inch and "0" 13 pixels high.
constexpr StoredControl kStoredControls[] = {
    {"DigitCountLabel", {8, 8, 296, 30}},   {"DigitsMemo", {8, 40, 296, 140}},
    {"ComparisonLabel", {8, 186, 296, 58}}, {"StatusLabel", {8, 248, 296, 58}},
    {"CountProgress", {8, 310, 296, 16}},   {"CopyButton", {8, 334, 90, 25}},
    {"StopButton", {111, 334, 90, 25}},     {"CloseButton", {214, 334, 90, 25}},
};

class ExactScreenDensity : public ExactCount, public testing::WithParamInterface<int> {
 protected:
  int PixelsPerInch() const override { return GetParam(); }
};

// As the main window: by the height of "0" in the same font. Opened by the keyboard, which
// scrolls the result field into view.
TEST_P(ExactScreenDensity, ScalesEveryControlAsTheMainWindowDoes) {
  ASSERT_NO_FATAL_FAILURE(Open(MenuWay::MenuKey));
  const int textHeight = ExactCountForm->MeasureTextHeight();
  EXPECT_EQ(textHeight, Form1->MeasureTextHeight());
  for (const StoredControl& stored : kStoredControls) {
    EXPECT_EQ(user().Bounds(stored.name), Scaled(stored.bounds, textHeight))
        << stored.name << " with 0 " << textHeight << " pixels high";
  }
}

// Named as the main window's rows, which a runner that sets the density per process picks by name.
INSTANTIATE_TEST_SUITE_P(ExactCountForm, ExactScreenDensity, testing::Values(96, 120, 144, 192),
                         [](const testing::TestParamInfo<int>& row) {
                           return "At" + std::to_string(row.param);
                         });

struct EndRow {
  std::string name;
  std::function<void(Driver&)> end;
  std::optional<Reach> needs;
};

void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

class EndWhileCounting : public ExactCount, public testing::WithParamInterface<EndRow> {};

// The main window ends the program while a count runs, with exit code 0, and the count's thread
// ends with it.
TEST_P(EndWhileCounting, EndsTheProgramWithExitCodeZero) {
  if (const auto needs = GetParam().needs) {
    if (const char* why = user().Unreachable(*needs)) GTEST_SKIP() << why;
  }
  CountInWindow(kLongN, kLongM);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(ExactCountForm->Counting());

  const std::optional<int> exitCode = user().ExitCodeAfter([&] { GetParam().end(user()); });

  ASSERT_TRUE(exitCode) << "the program runs on";
  EXPECT_EQ(*exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ExactCountForm, EndWhileCounting,
    testing::Values(
        EndRow{"Esci",
               [](Driver& user) {
                 user.Click("Button2", {10, 10});
               },
               std::nullopt},
        EndRow{"MainWindowsCloseButton", [](Driver& user) { user.Close(); }, Reach::CloseButton},
        EndRow{"SessionEnd", [](Driver& user) { user.EndSession(); }, Reach::SessionEnd}),
    RowName{});

}  // namespace
}  // namespace contract
