// The Qt application object under TApplication: the last-resort error guard and the notices
// that the program reacts to. Used inside the form library only.
#pragma once

#include <QApplication>
#include <functional>

class QtApplication final : public QApplication {
 public:
  QtApplication(int& argc, char** argv, std::function<void()> onLocaleChange);

  // No error may cross Qt's event loop: whatever an event's processing lets out is reported.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void()> onLocaleChange_;
};
