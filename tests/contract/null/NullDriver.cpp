// The contract's driver on the null widgetset: in-process and without a display; the user acts
// through the null widgetset and what it recorded is what the user sees.
#include <memory>

#include "formlib/Application.h"
#include "formlib/null/NullWidgetset.h"
#include "tests/contract/ContractFixture.h"
#include "tests/support/NullPeers.h"

namespace contract {
namespace {

using nullwidgetset::CurrentApplication;
using nullwidgetset::PeerOf;

// From a name to the form library's control, and from there to the null widgetset's object, which
// holds what the user would see.
nullwidgetset::NullControl& PeerNamed(const std::string& name) {
  return PeerOf(ControlNamed(name));
}

// The null widgetset has one Enter, so the keypad's Enter becomes the same press here. The switch
// has no default, which lets a compiler warn when a key is added to the contract without a line
// here.
nullwidgetset::Key NullKey(Key key) {
  switch (key) {
    case Key::Tab:
      return nullwidgetset::Key::Tab;
    case Key::Enter:
    case Key::KeypadEnter:
      return nullwidgetset::Key::Enter;
    case Key::Space:
      return nullwidgetset::Key::Space;
    case Key::Escape:
      return nullwidgetset::Key::Escape;
    case Key::Left:
      return nullwidgetset::Key::Left;
    case Key::Right:
      return nullwidgetset::Key::Right;
    case Key::Up:
      return nullwidgetset::Key::Up;
    case Key::Down:
      return nullwidgetset::Key::Down;
    case Key::Backspace:
      return nullwidgetset::Key::Backspace;
    case Key::Menu:
      return nullwidgetset::Key::Menu;
    case Key::F10:
      return nullwidgetset::Key::F10;
    case Key::A:
      return nullwidgetset::Key::A;
    case Key::C:
      return nullwidgetset::Key::C;
  }
  return nullwidgetset::Key::Other;
}

// Actions go in through the null widgetset, and the questions read its records and not the form
// library's. Start comes first and Finish last, since the calls between them need a running
// application and Form1.
class NullDriver final : public Driver {
 public:
  widgetset::Capabilities Supports() const override { return nullwidgetset::kNullCapabilities; }

  void Start(int pixelsPerInch) override {
    // Set before the program starts, so that the form is already created and scaled for this
    // density.
    nullwidgetset::SetScreenPixelsPerInch(pixelsPerInch);
    application_ = StartProgram("contract-null");
  }

  void Show() override {
    Form1->Show();
    // An ASSERT needs a function that returns void and leaves that function only; the caller goes
    // on after it.
    ASSERT_EQ(Focused(), "Edit1") << "the N field did not take the focus";
  }

  void Finish() override { application_.reset(); }

  void Press(Key key, Modifiers modifiers) override {
    // The call reports whether the key reached a control. A lost key is recorded as a failure at
    // once, so that a test expecting nothing to happen cannot pass because of it.
    EXPECT_TRUE(CurrentApplication()->PressKey(
        NullKey(key), {.shift = modifiers.shift, .ctrl = modifiers.ctrl, .alt = modifiers.alt}))
        << "the key reached nothing";
  }

  void Type(const std::string& text) override {
    EXPECT_TRUE(CurrentApplication()->Type(text)) << "the typing reached nothing";
  }

  void Paste(const std::string& text) override {
    // The clipboard is filled as well, so that afterwards ClipboardText gives what a user would
    // have copied before pasting.
    CurrentApplication()->SetClipboardText(text);
    EXPECT_TRUE(CurrentApplication()->Paste(text)) << "the paste reached nothing";
  }

  void Click(const std::string& control, TPoint at) override {
    EXPECT_TRUE(PeerNamed(control).MouseClick(at)) << "the click reached nothing";
  }

  void ResizeClient(TSize size) override { PeerOf(*Form1).ResizeClient(size.Width, size.Height); }
  void Close() override { PeerOf(*Form1).RequestClose(); }
  void EndSession() override { CurrentApplication()->EndSession(); }

  void SwitchAwayAndBack() override {
    // Both halves are required: if the window was not really left, coming back would prove nothing
    // about the focus.
    ASSERT_TRUE(PeerOf(*Form1).SwitchAway()) << "Form1 could not be left";
    ASSERT_TRUE(PeerOf(*Form1).SwitchTo()) << "Form1 was not activated again";
  }

  void PlaceCaret(const std::string& edit, int position) override {
    // Home gives a known start, and one Right for each position follows, so 2 is Home, Right,
    // Right. The keys go to the focused control while the check reads the named one, so the caller
    // must focus that field first.
    CurrentApplication()->PressKey(nullwidgetset::Key::Home);
    for (int step = 0; step < position; ++step) Press(Key::Right, {});
    ASSERT_EQ(PeerNamed(edit).Caret(), position);
  }

  // The right click goes to the named field, but the two keyboard ways go to whatever has the
  // focus, so for those the field must be focused already.
  void OpenContextMenu(const std::string& edit, MenuWay way) override {
    switch (way) {
      case MenuWay::RightClick:
        EXPECT_TRUE(PeerNamed(edit).RightClick()) << "the click reached nothing";
        return;
      case MenuWay::MenuKey:
        Press(Key::Menu, {});
        return;
      case MenuWay::ShiftF10:
        Press(Key::F10, {.shift = true});
        return;
    }
  }

  std::vector<std::string> MenuItems() const override {
    const nullwidgetset::OpenMenuRecord* menu = CurrentApplication()->OpenMenu();
    // No open menu gives an empty list, which a caller cannot tell from an open menu without
    // items.
    return menu != nullptr ? menu->items : std::vector<std::string>{};
  }

  void ChooseMenuItem(const std::string& caption) override {
    const nullwidgetset::OpenMenuRecord* menu = CurrentApplication()->OpenMenu();
    ASSERT_NE(menu, nullptr) << "no menu is open";
    // The record knows the control by its base type. The cast to a reference throws if the menu
    // belongs to something other than an edit field, which ends the test with an error.
    dynamic_cast<nullwidgetset::NullEdit&>(*menu->control).ChooseMenuItem(caption);
  }

  void ChooseSystemMenuItem(const std::string& caption) override {
    EXPECT_TRUE(PeerOf(*Form1).ChooseSystemMenuItem(caption)) << "no such item";
  }

  // The test is the loop: it runs the posted calls, and waits for the next one while none is due.
  void RunUntil(const std::function<bool()>& done) override {
    // The condition is tested first, so nothing runs or waits when it holds already. There is no
    // time limit: a condition that never comes true keeps the test here.
    while (!done()) {
      // Waits only when no call was due; after calls have run, the condition is tested again
      // before any waiting.
      if (CurrentApplication()->RunPostedCalls() == 0) CurrentApplication()->WaitForPostedCall();
    }
  }

  // The null loop returns at once: the action runs after it, and the quit code is the end.
  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    const int ended = Application->Run();
    // The program ended before the action could run, so its code is returned and the action is
    // left out.
    if (ended != nullwidgetset::kStillRunning) return ended;
    action();
    // Empty as long as nothing has asked the program to quit, which is how a caller sees that the
    // action did not end it.
    return CurrentApplication()->QuitCode();
  }

  std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action) override {
    action();
    const nullwidgetset::MessageBoxRecord* box = CurrentApplication()->OpenMessageBox();
    if (box == nullptr) return std::nullopt;
    // Text, caption and the form's state are copied while the box is still open: pressing OK
    // closes it, and whether Form1 is blocked behind the box can be seen only until then.
    SeenBox seen{box->text, box->caption, PeerOf(*Form1).Enabled()};
    EXPECT_TRUE(CurrentApplication()->PressOk()) << "OK could not be pressed";
    return seen;
  }

  std::string Focused() const override {
    const nullwidgetset::NullControl* focused = CurrentApplication()->FocusedControl();
    if (focused == nullptr) return "nothing";
    for (const auto& [name, control] : ProgramControls()) {
      // Compared by address, since the widgetset knows which object has the focus but not its name
      // on the form. "nothing" means no focus at all, "elsewhere" a focused object that is none of
      // the program's controls.
      if (&PeerOf(*control) == focused) return std::string(name);
    }
    return "elsewhere";
  }

  std::string Text(const std::string& control) const override { return PeerNamed(control).Text(); }
  bool Shown(const std::string& control) const override {
    // A control can be marked visible on a form that is not, and the user would not see it, so
    // both are asked.
    return PeerNamed(control).Visible() && PeerNamed(control).Form().Visible();
  }
  Selection SelectionIn(const std::string& edit) const override {
    return {PeerNamed(edit).SelectedText(), PeerNamed(edit).Caret()};
  }
  bool DefaultLooking(const std::string& button) const override {
    return PeerNamed(button).DefaultLook();
  }
  TRect Bounds(const std::string& control) const override { return PeerNamed(control).Bounds(); }
  TSize ClientSize() const override { return PeerOf(*Form1).ClientSize(); }
  TPoint ScrollPosition() const override { return PeerOf(*Form1).ScrollPosition(); }
  bool FormEnabled() const override { return PeerOf(*Form1).Enabled(); }
  std::string ClipboardText() const override { return CurrentApplication()->Clipboard(); }

 private:
  // Owns the application from Start to Finish; the reset in Finish destroys it there, and not when
  // the driver itself goes.
  std::unique_ptr<TApplication> application_;
};

}  // namespace

// Lies outside the unnamed namespace, so the fixture can link to it while the class stays private
// to this driver. The tests know just the Driver interface.
std::unique_ptr<Driver> MakeDriver() { return std::make_unique<NullDriver>(); }

}  // namespace contract
