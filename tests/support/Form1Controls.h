// Form1's controls by their names in Cel_Farh ("Edit1", "Button2", ...), and the exact count
// window's by theirs in ExactCountForm, for the tests that reach them as the program's own code
// does.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Cel_Farh.h"

// The eleven controls in their order of creation.
std::vector<std::pair<std::string_view, TControl*>> Form1Controls();
// Form1's, then the exact count window's while it exists.
std::vector<std::pair<std::string_view, TControl*>> ProgramControls();

// The program's control of that name; the test fails on an unknown name.
TControl& ControlNamed(std::string_view name);
TEdit& EditNamed(std::string_view name);
