// Form1 built and shown through the widgetset's driver for each case, and the program's own ways
// of setting a case up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "Cel_Farh.h"
#include "formlib/Application.h"
#include "tests/contract/Driver.h"
#include "tests/support/Form1Controls.h"

namespace contract {

class ContractTest : public testing::Test {
 protected:
  // Form1 shown and active, the caret in the N field, on a screen of 96 pixels per inch.
  void SetUp() override;
  void TearDown() override;

  Driver& user() { return *driver_; }
  // The screen's density for the case.
  virtual int PixelsPerInch() const { return 96; }
  // What the case sets on the hidden Form1 before it shows.
  virtual void BeforeShowing() {}

 private:
  std::unique_ptr<Driver> driver_ = MakeDriver();
};

// The program's application object set up as the program sets it up, named programName, and Form1
// built on it, hidden. When the window system cannot start, the run ends with its reason.
std::unique_ptr<TApplication> StartProgram(const char* programName);

// The program moves the focus there, as if by that reason (AutoSelect follows the reason).
void FocusOn(std::string_view name, widgetset::FocusReason reason);

// Enters the field by the keyboard, as Tab does: its whole text is selected.
void EnterByKeyboard(std::string_view edit);

// Any change of N hides the result field.
void HideResultField();

// A stored rectangle as the scaling rule makes it when "0" is textHeight pixels high (13 on the
// design screen): left and top scaled, and the right and bottom edges scaled like them, each by
// one multiplication and one division, halves away from zero.
TRect Scaled(const TRect& stored, int textHeight);

inline constexpr Modifiers kNoModifier{};
inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kCtrl{.ctrl = true};
inline constexpr Modifiers kAlt{.alt = true};

}  // namespace contract

// Rectangles and points in the cases' messages.
void PrintTo(const TRect& rect, std::ostream* out);
void PrintTo(const TPoint& point, std::ostream* out);
