// A user's switching away from a Qt window and back, on Qt's offscreen platform: another window of
// the program takes the activation, then the window again.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

inline void SwitchAwayAndBackTo(QWidget& window) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << "the other window never became active";
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window was not activated again";
}
