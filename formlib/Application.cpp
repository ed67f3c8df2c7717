// TApplication on QApplication, and the window-system services around it.
#include "formlib/Application.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "formlib/QtApplication.h"
#include "formlib/ScreenDensity.h"
#include "formlib/StartupMessages.h"
#include "formlib/TerminationSignals.h"

TApplication* Application = nullptr;

TApplication::TApplication(const std::string& programName, TStartupFailure onStartupFailure)
    : programName_(programName),
      argv_{programName_.data(), nullptr},
      startupMessages_(std::make_unique<StartupMessages>(std::move(onStartupFailure))),
      qt_(std::make_unique<QtApplication>(argc_, argv_.data(),
                                          [this] {
                                            if (OnSettingChange) {
                                              OnSettingChange();
                                            }
                                          })),
      terminationSignals_(std::make_unique<TerminationSignals>()),
      pixelsPerInch_(ScreenPixelsPerInch()) {
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) {
    forms_.back().form.reset();
    forms_.back().forget();
    forms_.pop_back();
  }
  Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  // The desktop groups the program's windows under this name (the class of WM_CLASS on X11);
  // the taskbar entry itself shows the window's caption.
  QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::SetIcon(const std::string& resourceName) {
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/") + QString::fromStdString(resourceName)));
}

void TApplication::SetDesktopFileName(const std::string& desktopEntryId) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntryId));
}

int TApplication::Run() {
  startupMessages_->End();
  if (TForm* mainForm = MainForm()) {
    mainForm->Show();
  }
  return QApplication::exec();
}

void RequestQuit() { QCoreApplication::exit(0); }

void ReleaseMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) {
    grabber->releaseMouse();
  }
}
