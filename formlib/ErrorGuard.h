// The error guard: no error of one of the program's handlers leaves the dispatch of an event.
#pragma once

#include <functional>

class TObject;

// Runs handler; an error that leaves it goes to Application->OnError with sender, and the
// dispatch goes on as if the event had been handled.
void RunGuarded(TObject* sender, const std::function<void()>& handler) noexcept;
