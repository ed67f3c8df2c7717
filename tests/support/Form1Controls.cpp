// Form1's controls by name.
#include "tests/support/Form1Controls.h"

#include <gtest/gtest.h>

#include "ExactCountForm.h"

// Builds name-to-control tables from the live form pointers on each call, and the lookups below
// search them linearly. Form1 must already exist, because its members are read without a check.
std::vector<std::pair<std::string_view, TControl*>> Form1Controls() {
  return {{"Label1", Form1->Label1},   {"Label4", Form1->Label4},   {"Label5", Form1->Label5},
          {"Label2", Form1->Label2},   {"Label3", Form1->Label3},   {"Label6", Form1->Label6},
          {"Edit1", Form1->Edit1},     {"Button1", Form1->Button1}, {"Edit2", Form1->Edit2},
          {"Button2", Form1->Button2}, {"Edit3", Form1->Edit3}};
}

std::vector<std::pair<std::string_view, TControl*>> ProgramControls() {
  std::vector<std::pair<std::string_view, TControl*>> controls = Form1Controls();
  // While this pointer is null, a name such as "CopyButton" is unknown to ControlNamed.
  if (const TExactCountForm* form = ExactCountForm) {
    controls.insert(controls.end(), {{"DigitCountLabel", form->DigitCountLabel},
                                     {"DigitsMemo", form->DigitsMemo},
                                     {"ComparisonLabel", form->ComparisonLabel},
                                     {"StatusLabel", form->StatusLabel},
                                     {"CountProgress", form->CountProgress},
                                     {"CopyButton", form->CopyButton},
                                     {"StopButton", form->StopButton},
                                     {"CloseButton", form->CloseButton}});
  }
  return controls;
}

TControl& ControlNamed(std::string_view name) {
  for (const auto& [controlName, control] : ProgramControls()) {
    if (controlName == name) return *control;
  }
  // ADD_FAILURE records the failure without leaving the function, so a real control must still be
  // returned for the reference to bind to.
  ADD_FAILURE() << "Form1 has no control " << name;
  return *Form1->Edit1;
}

TEdit& EditNamed(std::string_view name) {
  // An unknown name arrives here as Edit1, so the cast succeeds and only ControlNamed's failure is
  // reported; "Button1" is found but fails the cast.
  auto* edit = dynamic_cast<TEdit*>(&ControlNamed(name));
  if (edit == nullptr) {
    ADD_FAILURE() << name << " is not an edit field";
    return *Form1->Edit1;
  }
  return *edit;
}
