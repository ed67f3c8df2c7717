// The Win32 widgetset: the form library's windows on the wide-character Windows API alone, with no
// visual styles (the classic look). This file: the application with its taskbar window and
// message loop, the screen's density, the program icon, the clipboard, the calls posted from
// other threads and the message box.
// What it does and what it cannot: Win32Capabilities.h.
#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "formlib/Widgetset.h"
#include "formlib/win32/Clipboard.h"
#include "formlib/win32/PostedCalls.h"
#include "formlib/win32/TaskbarWindow.h"
#include "formlib/win32/Win32Capabilities.h"
#include "formlib/win32/Win32Graphics.h"
#include "formlib/win32/Win32Peers.h"
#include "platform/utf16/Utf16Text.h"

namespace {

// The vertical pixels per inch of the screen, which the process reads as itself: declared
// DPI-aware, so that Windows neither lies about it nor stretches the windows.
int ScreenPixelsPerInch() {
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

HICON LoadIconSized(const std::wstring& name, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

class Win32Widgetset final : public widgetset::WidgetsetApplication {
 public:
  Win32Widgetset(widgetset::ApplicationEvents& events, widgetset::StartupFailure onStartupFailure)
      : pixelsPerInch_(ScreenPixelsPerInch()) {
    try {
      taskbar_ = std::make_unique<TaskbarWindow>([&events] { events.SettingsChanged(); },
                                                 [&events] { events.EndRequested(); });
      posted_ = std::make_unique<PostedCalls>();
    } catch (const std::exception& failure) {
      onStartupFailure(failure.what());
    }
  }

  ~Win32Widgetset() override {
    posted_.reset();
    taskbar_.reset();
    for (HICON icon : {bigIcon_, smallIcon_}) {
      if (icon != nullptr) DestroyIcon(icon);
    }
  }

  widgetset::Capabilities Supports() const override { return kWin32Capabilities; }
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int TextCellHeight(const widgetset::Typeface& font) const override {
    return ::TextCellHeight(font);
  }
  widgetset::Rgb SystemColor(int index) const override { return ::SystemColor(index); }

  void SetTitle(const std::string& title) override {
    SetWindowTextW(taskbar_->Handle(), Utf16(title).c_str());
  }
  void SetIcon(const std::string& resourceName) override {
    const std::wstring name = Utf16(resourceName);
    bigIcon_ = LoadIconSized(name, SM_CXICON, SM_CYICON);
    smallIcon_ = LoadIconSized(name, SM_CXSMICON, SM_CYSMICON);
    SendMessageW(taskbar_->Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(taskbar_->Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  }
  // Windows groups a program's windows by the executable; there is no desktop entry to name.

  std::unique_ptr<widgetset::FormPeer> CreateForm(widgetset::FormEvents& events) override {
    auto form = std::make_unique<Win32FormPeer>(events, taskbar_->Handle(), bigIcon_, smallIcon_);
    if (!hasMainForm_) {
      taskbar_->SetMainForm(form->Handle());
      hasMainForm_ = true;
    }
    return form;
  }

  int Run() override {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  }
  void Quit(int exitCode) override {
    if (!quitting_) {
      quitting_ = true;
      PostQuitMessage(exitCode);
    }
  }
  void ReleaseMouseCapture() override { ReleaseCapture(); }

  void SetClipboardText(const std::string& text) override {
    PutOnClipboard(taskbar_->Handle(), Utf16(text));
  }
  void Post(std::function<void()> call) override { posted_->Post(std::move(call)); }

  // MessageBoxW runs its own loop, and ends it early when the quit request arrives under it.
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      widgetset::MessageBoxIcon icon, widgetset::FormPeer* /*owner*/,
                      std::function<void(bool pressedOk)> dismissed) override {
    const UINT style =
        MB_OK | (icon == widgetset::MessageBoxIcon::Error ? MB_ICONERROR : 0) | MB_SETFOREGROUND;
    const int answer =
        MessageBoxW(taskbar_->Handle(), Utf16(text).c_str(), Utf16(caption).c_str(), style);
    dismissed(answer == IDOK && !quitting_);
  }

 private:
  int pixelsPerInch_;
  std::unique_ptr<TaskbarWindow> taskbar_;
  std::unique_ptr<PostedCalls> posted_;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool hasMainForm_ = false;
  bool quitting_ = false;
};

}  // namespace

std::unique_ptr<widgetset::WidgetsetApplication> widgetset::CreateApplication(
    const std::string& /*programName*/, ApplicationEvents& events,
    StartupFailure onStartupFailure) {
  return std::make_unique<Win32Widgetset>(events, std::move(onStartupFailure));
}
