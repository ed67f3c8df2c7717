// The Win32 driver's way of leaving a menu open between two steps of a case: a popup menu runs its
// own loop until it is closed, deep inside the message that opened it, so the messages that open
// one are run on a fiber of their own, which hands control back to the case while the menu waits
// for input and takes it again when the case has given the menu its input.
#pragma once

#include <functional>

namespace contract {

// Runs work (dispatching the messages that the user's input left) on the fiber; returns once the
// work has ended, or while a popup menu of this thread shows inside it.
void RunBesideMenus(const std::function<void()>& work);
// A popup menu shows, its loop waiting on the fiber.
bool MenuLoopWaiting();
// Lets the menu's loop take the input sent meanwhile; returns as RunBesideMenus does.
void ResumeMenuLoop();

}  // namespace contract
