// The contract's driver on the web widgetset: the suite runs in the page of the real widgetset in
// a browser (RunInBrowser.py: Chromium, Firefox or WebKitGTK), and acts as a user through the DOM
// (WebDriverPage.js): keys dispatched to the focused element, typing and pasting as the browser
// inserts text, clicks as mouse events. Between steps the browser's own tasks run (the suite is
// built with ASYNCIFY), as the form's activation after Show and the box come in tasks of their own.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "formlib/Application.h"
#include "formlib/web/WebCapabilities.h"
#include "formlib/web/WebPeers.h"
#include "tests/contract/ContractFixture.h"

extern "C" {
int contract_press(const char* key, const char* code, int location, int modifiers);
int contract_type(const char* text);
int contract_paste(const char* text);
int contract_click(void* peer, int x, int y);
void contract_resize_client(void* formPeer, int width, int height);
void contract_switch_away_and_back();
void contract_place_caret(void* peer, int position);
int contract_focused(void* peer);
int contract_anything_focused();
char* contract_text(void* peer);
int contract_shown(void* peer);
char* contract_selected(void* peer);
int contract_caret(void* peer);
int contract_default_looking(void* peer);
void contract_bounds(void* peer, int* bounds);
void contract_client_size(void* formPeer, int* size);
void contract_scroll_position(void* formPeer, int* position);
int contract_form_enabled(void* formPeer);
char* contract_box_text();
char* contract_box_caption();
int contract_press_ok();
int contract_take_end();
}

namespace contract {
namespace {

// Long enough for the tasks that a step leaves (the activation, a timer of the page) to run.
constexpr int kSettleMilliseconds = 20;
constexpr auto kPatience = std::chrono::seconds(5);

// The peers that the page's elements name.
void* PeerNamed(const std::string& name) {
  return dynamic_cast<WebControl*>(&ControlNamed(name).Peer());
}
void* FormPeer() { return static_cast<WebFormPeer*>(&Form1->Peer()); }

// A string from the page, which the caller frees.
std::string Taken(char* text) {
  if (text == nullptr) return {};
  std::string taken(text);
  std::free(text);
  return taken;
}

// The browser's loop runs its pending tasks.
void Settle() { emscripten_sleep(kSettleMilliseconds); }

struct DomKey {
  const char* key;
  const char* code;
  int location;  // KeyboardEvent's: 3 the number pad
};

DomKey DomKeyOf(Key key) {
  switch (key) {
    case Key::Tab:
      return {"Tab", "Tab", 0};
    case Key::Enter:
      return {"Enter", "Enter", 0};
    case Key::KeypadEnter:
      return {"Enter", "NumpadEnter", 3};
    case Key::Space:
      return {" ", "Space", 0};
    case Key::Escape:
      return {"Escape", "Escape", 0};
    case Key::Left:
      return {"ArrowLeft", "ArrowLeft", 0};
    case Key::Right:
      return {"ArrowRight", "ArrowRight", 0};
    case Key::Up:
      return {"ArrowUp", "ArrowUp", 0};
    case Key::Down:
      return {"ArrowDown", "ArrowDown", 0};
    case Key::Backspace:
      return {"Backspace", "Backspace", 0};
    case Key::Menu:
      return {"ContextMenu", "ContextMenu", 0};
    case Key::F10:
      return {"F10", "F10", 0};
    case Key::A:
      return {"a", "KeyA", 0};
    case Key::C:
      return {"c", "KeyC", 0};
  }
  return {"Unidentified", "", 0};
}

int ModifierBits(Modifiers modifiers) {
  return (modifiers.shift ? 1 : 0) | (modifiers.ctrl ? 2 : 0) | (modifiers.alt ? 4 : 0);
}

class WebDriver final : public Driver {
 public:
  void Start(int /*pixelsPerInch*/) override {
    contract_take_end();
    application_ = StartProgram("contract-web");
  }

  // The form takes the focus in a task after Show.
  void Show() override {
    Form1->Show();
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (contract_anything_focused() == 0 && std::chrono::steady_clock::now() < giveUp) {
      Settle();
    }
    ASSERT_EQ(Focused(), "Edit1") << "the N field did not take the focus";
  }

  void Finish() override {
    application_.reset();
    Settle();
  }

  void Press(Key key, Modifiers modifiers) override {
    const DomKey dom = DomKeyOf(key);
    EXPECT_TRUE(contract_press(dom.key, dom.code, dom.location, ModifierBits(modifiers)))
        << "the key reached nothing";
    Settle();
  }

  void Type(const std::string& text) override {
    EXPECT_TRUE(contract_type(text.c_str())) << "the typing reached nothing";
    Settle();
  }

  void Paste(const std::string& text) override {
    EXPECT_TRUE(contract_paste(text.c_str())) << "the paste reached nothing";
    Settle();
  }

  void Click(const std::string& control, TPoint at) override {
    EXPECT_TRUE(contract_click(PeerNamed(control), at.X, at.Y))
        << "the point " << at.X << ", " << at.Y << " of " << control << " is covered or hidden";
    Settle();
  }

  // The page has no frame to drag: the form's element is made smaller, as a smaller window would.
  void ResizeClient(TSize size) override {
    contract_resize_client(FormPeer(), size.Width, size.Height);
    Settle();
  }

  // The browser's window loses the focus and gets it back, with the element that had it.
  void SwitchAwayAndBack() override {
    contract_switch_away_and_back();
    Settle();
  }

  void Close() override { ADD_FAILURE() << Unreachable(Reach::CloseButton); }
  void EndSession() override { ADD_FAILURE() << Unreachable(Reach::SessionEnd); }

  widgetset::Capabilities Supports() const override { return kWebCapabilities; }

  void PlaceCaret(const std::string& edit, int position) override {
    contract_place_caret(PeerNamed(edit), position);
  }

  // The page's loop is the browser's: the action runs in it, and the end shows as the page's
  // request to close its window. The end the page knows is RequestQuit's, whose code is 0.
  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    contract_take_end();
    action();
    Settle();
    if (contract_take_end() == 0) return std::nullopt;
    return 0;
  }

  std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action) override {
    action();
    Settle();
    char* text = contract_box_text();
    if (text == nullptr) return std::nullopt;
    SeenBox seen{Taken(text), Taken(contract_box_caption()), FormEnabled()};
    EXPECT_TRUE(contract_press_ok()) << "OK could not be pressed";
    Settle();
    return seen;
  }

  std::string Focused() const override {
    if (contract_anything_focused() == 0) return "nothing";
    for (const char* name : {"Edit1", "Button1", "Edit2", "Button2", "Edit3"}) {
      if (contract_focused(PeerNamed(name)) != 0) return name;
    }
    return "elsewhere";
  }

  std::string Text(const std::string& control) const override {
    return Taken(contract_text(PeerNamed(control)));
  }
  bool Shown(const std::string& control) const override {
    return contract_shown(PeerNamed(control)) != 0;
  }
  Selection SelectionIn(const std::string& edit) const override {
    return {Taken(contract_selected(PeerNamed(edit))), contract_caret(PeerNamed(edit))};
  }
  bool DefaultLooking(const std::string& button) const override {
    return contract_default_looking(PeerNamed(button)) != 0;
  }
  TRect Bounds(const std::string& control) const override {
    int bounds[4] = {};
    contract_bounds(PeerNamed(control), bounds);
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
  }
  TSize ClientSize() const override {
    int size[2] = {};
    contract_client_size(FormPeer(), size);
    return {size[0], size[1]};
  }
  TPoint ScrollPosition() const override {
    int position[2] = {};
    contract_scroll_position(FormPeer(), position);
    return {position[0], position[1]};
  }
  bool FormEnabled() const override { return contract_form_enabled(FormPeer()) != 0; }

  // The page shows the exact count in its own disclosure, beside the window.
  void OpenContextMenu(const std::string& /*edit*/, MenuWay /*way*/) override {
    ADD_FAILURE() << Unreachable(Reach::ContextMenu);
  }
  std::vector<std::string> MenuItems() const override { return {}; }
  void ChooseMenuItem(const std::string& /*caption*/) override {
    ADD_FAILURE() << Unreachable(Reach::ContextMenu);
  }
  void ChooseSystemMenuItem(const std::string& /*caption*/) override {
    ADD_FAILURE() << Unreachable(Reach::SystemMenu);
  }
  void RunUntil(const std::function<bool()>& /*done*/) override {
    ADD_FAILURE() << Unreachable(Reach::SecondForms);
  }
  std::string ClipboardText() const override {
    ADD_FAILURE() << Unreachable(Reach::SecondForms);
    return {};
  }

 private:
  std::unique_ptr<TApplication> application_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() { return std::make_unique<WebDriver>(); }

}  // namespace contract
