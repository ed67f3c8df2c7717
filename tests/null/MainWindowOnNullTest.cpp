// The real main window on the null widgetset, started as the program starts it: what the program
// asks of the widgetset beyond what a user sees through the contract suite's driver (the window's
// caption, the application's title, the focus reasons, the error box's icon and owner).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Cel_Farh.h"
#include "core/3-text/DecimalSymbol.h"
#include "formlib/Application.h"
#include "formlib/null/NullWidgetset.h"
#include "platform/floating-point/FloatingPoint.h"
#include "shell/Startup.h"
#include "tests/support/NullPeers.h"

namespace {

using nullwidgetset::NullApplication;
using nullwidgetset::NullControl;
using nullwidgetset::PeerOf;
using widgetset::FocusReason;

class MainWindowOnNull : public testing::Test {
 protected:
  void SetUp() override {
    LoadStartupControlWord();
    ReadDecimalSymbol();
    application_ = std::make_unique<TApplication>(
        "suriettive", widgetset::CreateApplication, [](const std::string& reason) {
          FAIL() << "the null window system did not start: " << reason;
        });
    SetUpApplication(*application_, "/usr/bin/suriettive");
    application_->CreateForm(Form1);
    ASSERT_EQ(application_->Run(), nullwidgetset::kStillRunning);
    null_ = nullwidgetset::CurrentApplication();
    ASSERT_NE(null_, nullptr);
  }

  NullControl& N() const { return PeerOf(*Form1->Edit1); }

  std::unique_ptr<TApplication> application_;
  NullApplication* null_ = nullptr;
};

TEST_F(MainWindowOnNull, OpensCaptionedWithTheFocusInNByKeyboard) {
  EXPECT_TRUE(PeerOf(*Form1).Active());
  EXPECT_EQ(PeerOf(*Form1).Caption(), "FUNZIONI SURIETTIVE");
  EXPECT_TRUE(N().Focused());
  EXPECT_EQ(N().LastFocusReason(), FocusReason::Keyboard);
  EXPECT_EQ(null_->Title(), "suriettive");
}

// A text in N: the count fails, and the box's OK is the only way back to the window.
TEST_F(MainWindowOnNull, ErrorBoxIsAStopBoxOwnedByTheWindowUntilOk) {
  ASSERT_TRUE(N().MouseClick());
  ASSERT_TRUE(null_->Type("abc"));
  ASSERT_TRUE(PeerOf(*Form1->Button1).MouseClick());
  const nullwidgetset::MessageBoxRecord* box = null_->OpenMessageBox();
  ASSERT_NE(box, nullptr) << "no error box";
  EXPECT_EQ(box->caption, "suriettive");
  EXPECT_EQ(box->icon, widgetset::MessageBoxIcon::Error);
  EXPECT_EQ(box->owner, &PeerOf(*Form1));
  EXPECT_FALSE(null_->Type("1")) << "the window took typing under the box";
  EXPECT_FALSE(N().MouseClick()) << "the window took a click under the box";

  ASSERT_TRUE(null_->PressOk());
  ASSERT_EQ(null_->MessageBoxes().size(), 1u);
  EXPECT_TRUE(null_->MessageBoxes()[0].pressedOk);
  EXPECT_EQ(PeerOf(*Form1->Button1).LastFocusReason(), FocusReason::Activation);
}

}  // namespace
