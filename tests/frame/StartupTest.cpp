// Start-up: the program icon, the desktop entry's name, and a start-up that fails (no display to
// connect to) ending the real program with exit code 217 and one line on standard error, never with
// Qt's abort.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QProcessEnvironment>
#include <ostream>
#include <string>

#include "tests/frame/FrameFixture.h"
#include "tests/support/RowName.h"

namespace {

constexpr int kStartupFailure = 217;
constexpr int kPatienceMilliseconds = 10000;

TEST_F(FrameTest, ProgramIconIsThe32By32MainIcon) {
  EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)))
      << "the icon \"MAINICON\" did not load";
}

// The desktop finds the program's entry, and with it the menu's icon, by this name.
TEST_F(FrameTest, DesktopFileNameIsTheInstalledEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), SURIETTIVE_APP_ID);
}

struct FailureCase {
  std::string name;
  std::string display;  // empty: no DISPLAY at all
  std::string platform;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailureTest, ExitsWith217AndOneLine) {
  const FailureCase& row = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  if (!row.display.empty()) {
    environment.insert("DISPLAY", QString::fromStdString(row.display));
  }
  environment.insert("QT_QPA_PLATFORM", QString::fromStdString(row.platform));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(SURIETTIVE_EXECUTABLE, {});
  ASSERT_TRUE(program.waitForFinished(kPatienceMilliseconds)) << "the program did not end";

  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it died of a signal";
  EXPECT_EQ(program.exitCode(), kStartupFailure);
  EXPECT_TRUE(errors.startsWith("suriettive: cannot start: ")) << errors.toStdString();
  EXPECT_EQ(errors.count('\n'), 1) << "not one line: " << errors.toStdString();
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WithoutWindowSystem, StartupFailureTest,
                         testing::Values(FailureCase{"NoDisplay", "", "xcb"},
                                         FailureCase{"DisplayThatDoesNotAnswer", ":1999", "xcb"},
                                         FailureCase{"MissingPlatformPlugin", "",
                                                     "no-such-platform"}),
                         RowName{});

}  // namespace
