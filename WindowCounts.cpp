// FollowWindowCounts: CONTEGGIA's own handler runs as before, wrapped in the listener.
#include "WindowCounts.h"

#include <exception>
#include <utility>

#include "Cel_Farh.h"
#include "core/0-errors/Errors.h"

void FollowWindowCounts(TForm1& form, std::function<void(const WindowCount&)> counted) {
  TButton& button = *form.Button1;
  button.OnClick = [&form, counted = std::move(counted),
                    count = std::move(button.OnClick)](TObject* sender) {
    // The listener is called after the catch, not in it: called from the catch through the
    // function object, WebKitGTK's WebAssembly never reached it. The error then goes on to the
    // error box as before.
    std::exception_ptr failure;
    std::string shown;
    try {
      count(sender);
      shown = form.Edit2->Text();
    } catch (const Exception& error) {
      failure = std::current_exception();
      shown = error.Message();
    }
    counted(WindowCount{form.Edit1->Text(), form.Edit3->Text(), shown, failure != nullptr});
    if (failure != nullptr) {
      std::rethrow_exception(failure);
    }
  };
}
