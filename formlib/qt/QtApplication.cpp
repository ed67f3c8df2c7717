// The Qt application object under TApplication.
#include "formlib/qt/QtApplication.h"

#include <QEvent>
#include <utility>

namespace {

// One pixel of a form is one pixel of the screen: Qt's own device-pixel scaling, which would grow
// and move every window on a dense screen, is turned off before Qt reads its setting, and the
// forms scale themselves to the screen's pixels per inch.
int& WithToolkitScalingOff(int& argc) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  return argc;
}

}  // namespace

QtApplication::QtApplication(int& argc, char** argv, std::function<void()> onLocaleChange,
                             std::function<void()> onEndRequest)
    : QApplication(WithToolkitScalingOff(argc), argv),
      onLocaleChange_(std::move(onLocaleChange)),
      onEndRequest_(std::move(onEndRequest)) {
  // The main form's close requests the end itself; the loop never ends by a window closing.
  setQuitOnLastWindowClosed(false);
}

bool QtApplication::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::LocaleChange:
      onLocaleChange_();
      break;
    case QEvent::Quit:
      // The end of the desktop session (or the platform's own quit): the form library decides.
      onEndRequest_();
      return true;
    default:
      break;
  }
  return QApplication::event(event);
}
