// The Qt 6 Widgets widgetset, for the Linux desktop. This file: the application, its start-up
// messages and termination signals, the screen's density, and the message box.
//   [x] form: a FormWindow whose client area (ScrollingClient) scrolls the controls by its bars and
//       the wheel; its outer bounds fitted once the window manager has framed it
//   [x] label: QLabel, plain text at the top left; edit field: EditWidget, a QLineEdit drawing its
//       own sunken border; button: ButtonWidget, QPushButton's default look (QtPeers)
//   [x] keys: each control's key presses go to the form library before Qt acts on them, Tab
//       included (KeyReport, FormWindow::focusNextPrevChild); Enter presses no button natively
//   [x] focus reasons: Qt's own (mouse, tab, active window) mapped both ways; a focus set in a
//       window not yet active keeps its reason in Qt until the window is activated
//   [x] WindowActivated: as the window shows, on ActivateWindow and on every QEvent::WindowActivate
//   [x] MoveCaret by QLineEdit's cursorBackward/cursorForward; pastes and drops by every way Qt
//       offers (keys, context menu, middle button, drag and drop) insert PastedText
//       (SingleLinePaste); SetText keeps its textChanged from the form library (EditWidget)
//   [x] colours: the system colours from the application's palette; fonts by pixel size; cursors,
//       crHSplit drawn from its picture (QtGraphics, HSplitCursor)
//   [x] one form pixel one device pixel: Qt's own scaling off before it starts (QtApplication);
//       the screen's density from Xft.dpi or the screen's size (ScreenDensity)
//   [x] EndRequested: the platform's quit (the session's end), SIGTERM and SIGHUP
//       (QtApplication, TerminationSignals); SettingsChanged: Qt's LocaleChange
//   [x] the box: an application-modal QMessageBox over the main form, a long text scrolled within
//       five eighths of the screen (MessageBoxWindow)
//   [x] start-up failure: Qt's fatal messages before the loop go to onStartupFailure
//       (StartupMessages)
//   [x] accessible names, labels as buddies, the form a window named by its caption for screen
//       readers
//   [ ] SetIcon: only an icon compiled into the program's Qt resources
#include <QApplication>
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
