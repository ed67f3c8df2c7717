// The frame around the real main window: its errors reach the error box, a failed count leaves
// nothing behind for the next, and a change of the regional settings reaches the count text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <cstdlib>
#include <ios>
#include <optional>
#include <string>

#include "Cel_Farh.h"
#include "core/1-extended/X87.h"
#include "core/3-text/DecimalSymbol.h"
#include "platform/floating-point/FloatingPoint.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/QtHandles.h"

namespace {

#if SURIETTIVE_HAS_X87
constexpr unsigned short kInvalid = 0x01;
constexpr unsigned short kZeroDivide = 0x04;
constexpr unsigned short kOverflow = 0x08;
// Bits of the control word that the processor keeps to itself (bit 6 reads as 1).
constexpr unsigned short kReservedControlBits = 0xE0C0;

unsigned short ControlWord() {
  unsigned short word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

unsigned short StatusWord() {
  unsigned short word = 0;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}
#endif

class MainWindowFrameTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    application_->CreateForm(Form1);
    ShowAndActivate(*Form1);
  }

  // Types the two texts into the N and M fields and presses "CONTEGGIA"; returns the box that
  // the count raised, if any.
  static std::optional<SeenBox> Count(const std::string& n, const std::string& m) {
    Form1->Edit1->SetText(n);
    Form1->Edit3->SetText(m);
    return PressOkOnBoxDuring([] { QTest::mouseClick(QtWidget(*Form1->Button1), Qt::LeftButton); });
  }
};

TEST_F(MainWindowFrameTest, EmptyNFieldIsReportedAndResultFieldStaysShown) {
  const std::optional<SeenBox> seen = Count("", "2");

  ASSERT_TRUE(seen) << "no box for an empty N field";
  EXPECT_EQ(seen->text.toStdString(), "'' is not a valid integer value.");
  EXPECT_EQ(seen->caption.toStdString(), kExpectedTitle);
  EXPECT_EQ(seen->owner, QtWindow(*Form1)) << "the box does not belong to the main window";
  EXPECT_TRUE(seen->okEnabled) << "the disabled main window disabled the box it owns";
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_TRUE(QtWindow(*Form1)->isEnabled());
}

TEST_F(MainWindowFrameTest, CountAfterOverflowGivesSix) {
  const std::optional<SeenBox> overflow = Count("100000", "1000");
  ASSERT_TRUE(overflow) << "no box for an overflowing count";
  EXPECT_EQ(overflow->text.toStdString(), "Floating point overflow.");
#if SURIETTIVE_HAS_X87
  EXPECT_EQ(ControlWord() & ~kReservedControlBits, kStartupControlWord & ~kReservedControlBits)
      << "control word " << std::hex << ControlWord();
  EXPECT_EQ(StatusWord() & (kInvalid | kZeroDivide | kOverflow), 0)
      << "the overflow left floating-point flags behind: status " << std::hex << StatusWord();
#endif

  const std::optional<SeenBox> next = Count("3", "2");
  EXPECT_FALSE(next) << "the count after the overflow failed: " << next->text.toStdString();
  EXPECT_EQ(Form1->Edit2->Text(), "6");
}

// The settings-change notice re-reads the decimal separator from the environment, here switched
// to a locale with a comma that the build generated.
class SettingsChangeTest : public MainWindowFrameTest {
 protected:
  void SetUp() override {
    MainWindowFrameTest::SetUp();
    setenv("LOCPATH", TEST_LOCALE_DIR, 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
  }
  void TearDown() override {
    unsetenv("LC_ALL");
    unsetenv("LOCPATH");
    ReadDecimalSymbol();
    MainWindowFrameTest::TearDown();
  }
};

TEST_F(SettingsChangeTest, NextScientificCountUsesNewDecimalSymbol) {
  ASSERT_EQ(DecimalSymbol(), '.') << "the separator changed before the notice";
  QEvent notice(QEvent::LocaleChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &notice);

  const std::optional<SeenBox> seen = Count("20", "20");

  ASSERT_FALSE(seen) << seen->text.toStdString();
  EXPECT_EQ(Form1->Edit2->Text(), "2,43290200814015E18");
}

}  // namespace
