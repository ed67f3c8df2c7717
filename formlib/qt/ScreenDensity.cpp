// The screen's pixels per inch: Qt's logical density, which with Qt's own scaling off is Xft.dpi
// on X11, or the screen's size where X11 has no Xft.dpi (Qt then reports a fixed 96).
#include "formlib/qt/ScreenDensity.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "formlib/Widgetset.h"

namespace {

// The X resources that the desktop has loaded (the RESOURCE_MANAGER property of the first
// screen's root window), as xrdb leaves them: one "name:\tvalue" per line.
std::string XResources(xcb_connection_t* connection) {
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (root == nullptr) return {};
  // Far more than any resource database holds, in 32-bit units.
  constexpr std::uint32_t kMaxLength = 1 << 20;
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, root->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, kMaxLength);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Whether the desktop sets Xft.dpi, read as Qt's X11 platform reads it.
bool SetsXftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    if (line.substr(0, kName.size()) == kName) {
      return std::atoi(std::string(line.substr(kName.size())).c_str()) > 0;
    }
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
  }
  return false;
}

// On X11 without Xft.dpi Qt reports 96 whatever the screen; the screen's size tells instead.
bool DensityFromScreenSize() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr && x11->connection() != nullptr &&
         !SetsXftDpi(XResources(x11->connection()));
}

}  // namespace

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return widgetset::kStandardPixelsPerInch;
  const double density =
      DensityFromScreenSize() ? screen->physicalDotsPerInchY() : screen->logicalDotsPerInchY();
  // A screen that reports no size has no density of its own.
  if (!std::isfinite(density) || density < 1) return widgetset::kStandardPixelsPerInch;
  return static_cast<int>(std::lround(density));
}
