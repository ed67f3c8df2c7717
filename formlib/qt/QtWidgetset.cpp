// The Qt 6 Widgets widgetset, for the Linux desktop. This file: the application, its start-up
// messages and termination signals, the screen's density, and the message box.
// What it does and what it cannot: QtCapabilities.h.
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "formlib/Widgetset.h"
#include "formlib/qt/MessageBoxWindow.h"
#include "formlib/qt/QtApplication.h"
#include "formlib/qt/QtCapabilities.h"
#include "formlib/qt/QtGraphics.h"
#include "formlib/qt/QtPeers.h"
#include "formlib/qt/ScreenDensity.h"
#include "formlib/qt/StartupMessages.h"
#include "formlib/qt/TerminationSignals.h"

namespace {

class QtWidgetset final : public widgetset::WidgetsetApplication {
 public:
  QtWidgetset(const std::string& programName, widgetset::ApplicationEvents& events,
              widgetset::StartupFailure onStartupFailure)
      : programName_(programName),
        argv_{programName_.data(), nullptr},
        startupMessages_(std::make_unique<StartupMessages>(std::move(onStartupFailure))),
        qt_(std::make_unique<QtApplication>(
            argc_, argv_.data(), [&events] { events.SettingsChanged(); },
            [&events] { events.EndRequested(); })),
        terminationSignals_(
            std::make_unique<TerminationSignals>([&events] { events.EndRequested(); })),
        pixelsPerInch_(ScreenPixelsPerInch()) {}

  widgetset::Capabilities Supports() const override { return kQtCapabilities; }
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int TextCellHeight(const widgetset::Typeface& font) const override {
    return ::TextCellHeight(font);
  }
  widgetset::Rgb SystemColor(int index) const override { return ::SystemColor(index); }

  void SetTitle(const std::string& title) override {
    // The desktop groups the program's windows under this name (the class of WM_CLASS on X11);
    // the taskbar entry itself shows the window's caption.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
  }
  void SetIcon(const std::string& resourceName) override {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/") + QString::fromStdString(resourceName)));
  }
  void SetDesktopFileName(const std::string& desktopEntryId) override {
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntryId));
  }

  std::unique_ptr<widgetset::FormPeer> CreateForm(widgetset::FormEvents& events) override {
    return std::make_unique<QtFormPeer>(events);
  }

  int Run() override {
    startupMessages_->End();
    return QApplication::exec();
  }
  void Quit(int exitCode) override { QCoreApplication::exit(exitCode); }
  void ReleaseMouseCapture() override {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
      grabber->releaseMouse();
    }
  }

  void SetClipboardText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  // A queued call to the application object, which runs it in its loop; Qt drops those still
  // queued when the object goes.
  void Post(std::function<void()> call) override {
    QMetaObject::invokeMethod(qt_.get(), std::move(call), Qt::QueuedConnection);
  }

  void ShowMessageBox(const std::string& text, const std::string& caption,
                      widgetset::MessageBoxIcon icon, widgetset::FormPeer* owner,
                      std::function<void(bool pressedOk)> dismissed) override {
    bool pressedOk = false;
    {
      MessageBoxWindow box(
          icon == widgetset::MessageBoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
          QString::fromStdString(caption), QString::fromStdString(text),
          owner != nullptr ? &static_cast<QtFormPeer*>(owner)->Window() : nullptr);
      pressedOk = box.exec() == QMessageBox::Ok;
    }
    dismissed(pressedOk);
  }

 private:
  // Qt keeps references to the command line it was given: ours holds the program name alone.
  int argc_ = 1;
  std::string programName_;
  std::array<char*, 2> argv_;
  std::unique_ptr<StartupMessages> startupMessages_;
  std::unique_ptr<QtApplication> qt_;
  std::unique_ptr<TerminationSignals> terminationSignals_;
  int pixelsPerInch_;
};

}  // namespace

std::unique_ptr<widgetset::WidgetsetApplication> widgetset::CreateApplication(
    const std::string& programName, ApplicationEvents& events, StartupFailure onStartupFailure) {
  return std::make_unique<QtWidgetset>(programName, events, std::move(onStartupFailure));
}
