// Form1 through the driver, and the program's settings of a case.
#include "tests/contract/ContractFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formlib/Application.h"
#include "shell/Startup.h"

namespace contract {

// Null means the driver can do it; otherwise the text goes straight into GTEST_SKIP as the reason.
const char* Driver::Unreachable(Reach what) const {
  const widgetset::Capabilities can = Supports();
  switch (what) {
    case Reach::SessionEnd:
      return can.endRequests ? nullptr : "the widgetset reports no end request (endRequests)";
    case Reach::CloseButton:
      return can.closeRequests ? nullptr : "the widgetset reports no close request (closeRequests)";
    case Reach::OtherScreenDensity:
      return can.screenDensities
                 ? nullptr
                 : "the widgetset's screen has 96 pixels per inch (screenDensities)";
    case Reach::SecondForms:
      return can.secondForms ? nullptr
                             : "the widgetset shows no form beside the main one (secondForms)";
    case Reach::ContextMenu:
      return can.contextMenus
                 ? nullptr
                 : "the widgetset adds nothing to a field's context menu (contextMenus)";
    case Reach::SystemMenu:
      return can.systemMenus ? nullptr
                             : "the widgetset adds nothing to the system menu (systemMenus)";
  }
  // Reached only by a value that is none of the enumerators, which then counts as reachable.
  return nullptr;
}

// GTEST_SKIP returns from this function only, so an override that calls it must test IsSkipped()
// before going on.
void ContractTest::SetUp() {
  if (PixelsPerInch() != 96) {
    if (const char* why = user().Unreachable(Reach::OtherScreenDensity)) GTEST_SKIP() << why;
  }
  user().Start(PixelsPerInch());
  // The density asked for need not be the one obtained, so the application object is asked after
  // Start, before any case measures pixels.
  if (Application->PixelsPerInch() != PixelsPerInch()) {
    GTEST_SKIP() << "this process's screen has " << Application->PixelsPerInch()
                 << " pixels per inch; the case runs again on a screen of its own";
  }
  BeforeShowing();
  user().Show();
}

// GoogleTest runs this after a skipped SetUp too, so Finish can come without Show, or even without
// Start.
void ContractTest::TearDown() { user().Finish(); }

std::unique_ptr<TApplication> StartProgram(const char* programName) {
  auto application = std::make_unique<TApplication>(
      programName, widgetset::CreateApplication, [](const std::string& reason) {
        std::fprintf(stderr, "the window system did not start: %s\n", reason.c_str());
        // _Exit ends the process at once, running no destructors or atexit handlers.
        std::_Exit(1);
      });
  SetUpApplication(*application, kExecutablePath);
  CreateForms(*application);
  return application;
}

void FocusOn(std::string_view name, widgetset::FocusReason reason) {
  // The reference cast throws std::bad_cast when the named control is no TWinControl.
  dynamic_cast<TWinControl&>(ControlNamed(name)).SetFocus(reason);
}

void EnterByKeyboard(std::string_view edit) {
  // The field entered anew, even when it holds the focus already.
  FocusOn("Button2", widgetset::FocusReason::Other);
  FocusOn(edit, widgetset::FocusReason::Keyboard);
}

void HideResultField() { Form1->Edit1->SetText("5"); }

TRect Scaled(const TRect& stored, int textHeight) {
  // Adding 6 before dividing by 13 rounds to the nearest pixel for values from 0 up.
  const auto mulDiv = [textHeight](int value) { return (value * textHeight + 13 / 2) / 13; };
  const int left = mulDiv(stored.Left);
  const int top = mulDiv(stored.Top);
  // Width is the scaled right edge less the scaled left: at textHeight 16, Left 111 and Width 90
  // give 247 - 137 = 110, whereas scaling 90 alone would give 111.
  return {left, top, mulDiv(stored.Left + stored.Width) - left,
          mulDiv(stored.Top + stored.Height) - top};
}

}  // namespace contract

// GoogleTest calls this for a failed comparison, giving for example "8, 40 296 x 140".
void PrintTo(const TRect& rect, std::ostream* out) {
  *out << rect.Left << ", " << rect.Top << " " << rect.Width << " x " << rect.Height;
}

void PrintTo(const TPoint& point, std::ostream* out) { *out << point.X << ", " << point.Y; }
