// The web widgetset: the form library's windows as elements of one page, for the browser, driven
// through the page side (Dom.h; formlib/web/*.js). This file: the application, the box's
// bookkeeping and the page's reports.
// What it does and what it cannot: WebCapabilities.h.
#include <emscripten.h>
#include <string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "formlib/Widgetset.h"
#include "formlib/web/Dom.h"
#include "formlib/web/WebCapabilities.h"
#include "formlib/web/WebGraphics.h"
#include "formlib/web/WebPeers.h"

namespace {

constexpr int kCssPixelsPerInch = 96;

class WebWidgetset;
WebWidgetset* page = nullptr;

class WebWidgetset final : public widgetset::WidgetsetApplication {
 public:
  explicit WebWidgetset(widgetset::ApplicationEvents& events) {
    page = this;
    // The page's language gives the regional settings.
    formlib_listen_for_settings(&events);
  }
  ~WebWidgetset() override { page = nullptr; }
  WebWidgetset(const WebWidgetset&) = delete;
  WebWidgetset& operator=(const WebWidgetset&) = delete;

  widgetset::Capabilities Supports() const override { return kWebCapabilities; }
  int PixelsPerInch() const override { return kCssPixelsPerInch; }
  int TextCellHeight(const widgetset::Typeface& font) const override {
    return formlib_text_cell_height(CssFont(font).c_str());
  }
  widgetset::Rgb SystemColor(int index) const override { return ::SystemColor(index); }

  void SetTitle(const std::string& title) override {
    // The tab shows the window's caption, as the desktop's taskbar does; the title names the
    // program as a web application.
    formlib_set_application_name(title.c_str());
  }

  std::unique_ptr<widgetset::FormPeer> CreateForm(widgetset::FormEvents& events) override {
    return std::make_unique<WebFormPeer>(events);
  }

  // The browser's loop runs the program, in the page's handlers, once main has returned.
  int Run() override { return 0; }
  void Quit(int /*exitCode*/) override {
    if (ended_) {
      return;
    }
    ended_ = true;
    auto boxes = std::exchange(boxes_, {});
    for (auto& [box, dismissed] : boxes) {
      formlib_message_box_remove(box);
      dismissed(false);
    }
    formlib_quit();
  }

  void ShowMessageBox(const std::string& text, const std::string& caption,
                      widgetset::MessageBoxIcon icon, widgetset::FormPeer* /*owner*/,
                      std::function<void(bool pressedOk)> dismissed) override {
    const int box = ++lastBox_;
    boxes_.emplace(box, std::move(dismissed));
    formlib_message_box(box, text.c_str(), caption.c_str(),
                        icon == widgetset::MessageBoxIcon::Error);
  }

  void BoxDismissed(int box) {
    const auto found = boxes_.find(box);
    if (found == boxes_.end()) {
      return;
    }
    const std::function<void(bool)> dismissed = std::move(found->second);
    boxes_.erase(found);
    dismissed(true);
  }

 private:
  bool ended_ = false;
  int lastBox_ = 0;
  std::map<int, std::function<void(bool)>> boxes_;
};

widgetset::Modifiers ModifiersOf(int bits) {
  return {(bits & kShift) != 0, (bits & kCtrl) != 0, (bits & kAlt) != 0};
}

}  // namespace

// The page's reports; the form library guards every event, so nothing thrown reaches the browser.
extern "C" {

EMSCRIPTEN_KEEPALIVE int formlib_control_event(void* peer, int event, int key, int modifiers) {
  auto& control = dynamic_cast<WebFocusable&>(*static_cast<WebControl*>(peer));
  switch (event) {
    case kFocus:
      control.FocusEntered(key != 0);
      return false;
    case kKeyDown:
      return control.KeyPressed(static_cast<widgetset::Key>(key), ModifiersOf(modifiers));
    default:
      control.Reported(event);
      return false;
  }
}

EMSCRIPTEN_KEEPALIVE char* formlib_control_pasted(void* peer, const char* offered) {
  auto& edit = dynamic_cast<WebEditPeer&>(*static_cast<WebControl*>(peer));
  return strdup(edit.PastedText(offered).c_str());
}

EMSCRIPTEN_KEEPALIVE void formlib_form_activated(void* peer) {
  static_cast<WebFormPeer*>(peer)->Events().WindowActivated();
}

EMSCRIPTEN_KEEPALIVE void formlib_box_dismissed(int box) {
  if (page != nullptr) {
    page->BoxDismissed(box);
  }
}

EMSCRIPTEN_KEEPALIVE void formlib_settings_changed(void* events) {
  static_cast<widgetset::ApplicationEvents*>(events)->SettingsChanged();
}
}

std::unique_ptr<widgetset::WidgetsetApplication> widgetset::CreateApplication(
    const std::string& /*programName*/, ApplicationEvents& events,
    StartupFailure /*onStartupFailure*/) {
  return std::make_unique<WebWidgetset>(events);
}
