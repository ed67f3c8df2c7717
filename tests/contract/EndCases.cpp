// The end of the program: "Esci" by the mouse, Space or Enter, the close button and the end of the
// session all end the loop with exit code 0, and leave the window as it was until then.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/contract/ContractFixture.h"
#include "tests/support/RowName.h"

namespace contract {
namespace {

using widgetset::FocusReason;

struct EndRow {
  std::string name;
  std::function<void(Driver&)> end;
  std::optional<Reach> needs;
};

void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

class ProgramEnd : public ContractTest, public testing::WithParamInterface<EndRow> {};

TEST_P(ProgramEnd, EndsTheLoopWithExitCodeZero) {
  if (const auto needs = GetParam().needs) {
    if (const char* why = user().Unreachable(*needs)) GTEST_SKIP() << why;
  }
  Form1->Edit1->SetText("3");

  const std::optional<int> exitCode = user().ExitCodeAfter([&] { GetParam().end(user()); });

  ASSERT_TRUE(exitCode) << "the program runs on";
  EXPECT_EQ(*exitCode, 0);
  EXPECT_EQ(user().Text("Edit1"), "3") << "the window was torn down before the loop ended";
}

void ClickEsci(Driver& user) { user.Click("Button2", {10, 10}); }
void SpaceOnEsci(Driver& user) {
  FocusOn("Button2", FocusReason::Other);
  user.Press(Key::Space);
}
void CloseWindow(Driver& user) { user.Close(); }
void EndSession(Driver& user) { user.EndSession(); }

INSTANTIATE_TEST_SUITE_P(Form1, ProgramEnd,
                         testing::Values(EndRow{"EsciClicked", ClickEsci, std::nullopt},
                                         EndRow{"SpaceOnEsci", SpaceOnEsci, std::nullopt},
                                         EndRow{"CloseButton", CloseWindow, Reach::CloseButton},
                                         EndRow{"SessionEnd", EndSession, Reach::SessionEnd}),
                         RowName{});

TEST_F(ContractTest, TypingAndCountingDoNotEndTheProgram) {
  Form1->Edit3->SetText("2");
  const std::optional<int> exitCode = user().ExitCodeAfter([&] {
    user().Type("3");
    user().Click("Button1", {10, 10});
  });

  EXPECT_FALSE(exitCode) << "the program ended with " << *exitCode;
}

}  // namespace
}  // namespace contract
