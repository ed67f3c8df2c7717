// The program-modal message box: the forms disabled and restored around the widgetset's box.
#include "formlib/MessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "formlib/Application.h"
#include "formlib/ErrorGuard.h"

namespace {

constexpr unsigned kIconMask = 0x000000F0;

widgetset::MessageBoxIcon IconOf(unsigned flags) {
  return (flags & kIconMask) == kMbIconError ? widgetset::MessageBoxIcon::Error
                                             : widgetset::MessageBoxIcon::None;
}

bool StillExists(const TForm* form) {
  const std::vector<TForm*>& forms = TForm::Existing();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// What the box changes, noted before it opens and undone after it is gone.
struct ModalState {
  // The form whose control had the focus (the active form).
  TForm* active = nullptr;
  // The forms that were visible and enabled, and are disabled while the box is open.
  std::vector<TForm*> disabled;
};

ModalState DisableForms() {
  ModalState state;
  for (TForm* form : TForm::Existing()) {
    if (form->Visible() && form->Peer().Enabled()) {
      if (state.active == nullptr && form->ActiveControl() != nullptr) {
        state.active = form;
      }
      form->Peer().SetEnabled(false);
      state.disabled.push_back(form);
    }
  }
  return state;
}

void RestoreForms(const ModalState& state) {
  for (TForm* form : state.disabled) {
    if (StillExists(form)) {
      form->Peer().SetEnabled(true);
    }
  }
  // The form becomes active again, and gives the focus back to its active control.
  if (state.active != nullptr && StillExists(state.active)) {
    state.active->Peer().ActivateWindow();
  }
}

}  // namespace

int ModalMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (Application == nullptr) {
    return 0;
  }
  const TForm* mainForm = Application->MainForm();
  widgetset::FormPeer* owner = mainForm != nullptr ? &mainForm->Peer() : nullptr;
  auto result = std::make_shared<int>(0);
  const ModalState state = DisableForms();
  Application->Widgetset().ShowMessageBox(text, caption, IconOf(flags), owner,
                                          [state, result](bool pressedOk) {
                                            *result = pressedOk ? kIdOk : 0;
                                            RunGuarded(nullptr, [&] { RestoreForms(state); });
                                          });
  return *result;
}
