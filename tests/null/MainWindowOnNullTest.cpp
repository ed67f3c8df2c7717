// The real main window on the null widgetset, started as the program starts it: a count, an entry
// that is no number and its error box, and Esci.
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
  NullControl& M() const { return PeerOf(*Form1->Edit3); }
  NullControl& Result() const { return PeerOf(*Form1->Edit2); }
  NullControl& Conteggia() const { return PeerOf(*Form1->Button1); }
  NullControl& Esci() const { return PeerOf(*Form1->Button2); }

  // Types n into N and m into M, as the user does, and presses CONTEGGIA.
  void Count(const std::string& n, const std::string& m) const {
    ASSERT_TRUE(N().MouseClick());
    ASSERT_TRUE(null_->Type(n));
    ASSERT_TRUE(M().MouseClick());
    ASSERT_TRUE(null_->Type(m));
    ASSERT_TRUE(Conteggia().MouseClick());
  }

  std::unique_ptr<TApplication> application_;
  NullApplication* null_ = nullptr;
};

TEST_F(MainWindowOnNull, OpensWithTheFocusInN) {
  EXPECT_TRUE(PeerOf(*Form1).Visible());
  EXPECT_TRUE(PeerOf(*Form1).Active());
  EXPECT_EQ(PeerOf(*Form1).Caption(), "FUNZIONI SURIETTIVE");
  EXPECT_TRUE(N().Focused());
  EXPECT_EQ(N().LastFocusReason(), FocusReason::Keyboard);
  EXPECT_EQ(null_->Title(), "suriettive");
}

TEST_F(MainWindowOnNull, ThreeOntoTwoCountsSix) {
  Count("3", "2");
  EXPECT_EQ(N().Text(), "3");
  EXPECT_EQ(M().Text(), "2");
  EXPECT_TRUE(Result().Visible());
  EXPECT_EQ(Result().Text(), "6");
  EXPECT_EQ(null_->OpenMessageBox(), nullptr);

  // Editing N hides the count that no longer holds.
  ASSERT_TRUE(N().MouseClick());
  ASSERT_TRUE(null_->PressKey(nullwidgetset::Key::Backspace));
  EXPECT_EQ(N().Text(), "");
  EXPECT_FALSE(Result().Visible());
}

TEST_F(MainWindowOnNull, TextInNShowsTheErrorBoxUntilOk) {
  Count("abc", "2");
  const nullwidgetset::MessageBoxRecord* box = null_->OpenMessageBox();
  ASSERT_NE(box, nullptr) << "no error box";
  EXPECT_EQ(box->text, "'abc' is not a valid integer value.");
  EXPECT_EQ(box->caption, "suriettive");
  EXPECT_EQ(box->icon, widgetset::MessageBoxIcon::Error);
  EXPECT_EQ(box->owner, &PeerOf(*Form1));
  EXPECT_FALSE(PeerOf(*Form1).Enabled());
  // Shown before the count failed, with its former text.
  EXPECT_TRUE(Result().Visible());
  EXPECT_EQ(Result().Text(), "");
  // The box holds the input: the window takes none until OK.
  EXPECT_FALSE(null_->Type("1"));
  EXPECT_FALSE(N().MouseClick());

  ASSERT_TRUE(null_->PressOk());
  EXPECT_EQ(null_->OpenMessageBox(), nullptr);
  ASSERT_EQ(null_->MessageBoxes().size(), 1u);
  EXPECT_EQ(null_->MessageBoxes()[0].pressedOk, true);
  EXPECT_TRUE(PeerOf(*Form1).Enabled());
  EXPECT_TRUE(Conteggia().Focused());
  EXPECT_EQ(Conteggia().LastFocusReason(), FocusReason::Activation);
  EXPECT_EQ(N().Text(), "abc");
}

TEST_F(MainWindowOnNull, EsciEndsTheLoopWithZero) {
  ASSERT_TRUE(Esci().MouseClick());
  EXPECT_EQ(null_->QuitCode(), 0);
  EXPECT_TRUE(PeerOf(*Form1).Visible()) << "the window stays until the loop ends";
}

}  // namespace
