// The contract's driver on the web widgetset: the suite runs in the page of the real widgetset in
// a browser (RunInBrowser.py: Chromium, Firefox or WebKitGTK), and acts as a user through the
// browser's own input: each key, typing, paste and click is a request of WebDriver actions that the
// launcher performs (WebActions.h), so the engine makes the events and their default actions. The
// page side (WebDriverPage.js) only posts the requests and reads what the page shows. Between
// steps the browser's own tasks run (the suite is built with ASYNCIFY), as the form's activation
// after Show and the box come in tasks of their own.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "formlib/Application.h"
#include "formlib/web/WebCapabilities.h"
#include "formlib/web/WebPeers.h"
#include "tests/contract/ContractFixture.h"
#include "tests/contract/web/WebActions.h"

extern "C" {
int contract_ask_input(const char* request);
int contract_input_performed(int request);
int contract_viewport_point(void* peer, int x, int y, int* point);
int contract_box_ok_point(int* point);
void contract_resize_client(void* formPeer, int width, int height);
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

// The launcher performs the request (a JSON object: "actions", and the text that the clipboard
// takes first, or "switchAway") and marks it done; the suite waits in the browser's loop meanwhile.
void Perform(const std::string& request) {
  const int asked = contract_ask_input(request.c_str());
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  while (contract_input_performed(asked) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "the launcher did not perform " << request;
      return;
    }
    emscripten_sleep(1);
  }
  Settle();
}

void PerformActions(const std::string& actions) { Perform(R"({"actions":)" + actions + "}"); }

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
    if (key == Key::Menu) {
      ADD_FAILURE() << Unreachable(Reach::ContextMenu);
      return;
    }
    EXPECT_TRUE(contract_anything_focused()) << "the key reaches nothing";
    PerformActions(KeyPressActions(key, modifiers));
  }

  void Type(const std::string& text) override {
    EXPECT_TRUE(contract_anything_focused()) << "the typing reaches nothing";
    PerformActions(TypingActions(text));
  }

  void Paste(const std::string& text) override {
    EXPECT_TRUE(contract_anything_focused()) << "the paste reaches nothing";
    Perform(R"({"clipboard":)" + JsonString(text) + R"(,"actions":)" + PasteActions() + "}");
  }

  void Click(const std::string& control, TPoint at) override {
    int point[2] = {};
    if (contract_viewport_point(PeerNamed(control), at.X, at.Y, point) == 0) {
      ADD_FAILURE() << "the point " << at.X << ", " << at.Y << " of " << control
                    << " is covered or hidden";
      return;
    }
    PerformActions(ClickActions(point[0], point[1]));
  }

  // The page has no frame to drag: the form's element is made smaller, as a smaller window would.
  void ResizeClient(TSize size) override {
    contract_resize_client(FormPeer(), size.Width, size.Height);
    Settle();
  }

  // Another window of the browser takes the activation, then the page's window gets it back.
  void SwitchAwayAndBack() override { Perform(R"({"switchAway":true})"); }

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
    int ok[2] = {};
    if (contract_box_ok_point(ok) == 0) {
      ADD_FAILURE() << "OK is covered or hidden";
    } else {
      PerformActions(ClickActions(ok[0], ok[1]));
    }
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
