// The Qt application object under TApplication: the last-resort error guard and the notices
// that the program reacts to. Used inside the form library only.
#pragma once

#include <QApplication>
#include <functional>

class QtApplication final : public QApplication {
 public:
  // onEndRequest: the desktop session ends, or the platform asks the program to quit.
  QtApplication(int& argc, char** argv, std::function<void()> onLocaleChange,
                std::function<void()> onEndRequest);

  // No error may cross Qt's event loop: whatever an event's processing lets out is reported.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void()> onLocaleChange_;
  std::function<void()> onEndRequest_;
};
