// The Qt application object under TApplication: the notices that the program reacts to. Used
// inside the Qt widgetset only.
#pragma once

#include <QApplication>
#include <functional>

class QtApplication final : public QApplication {
 public:
  // onEndRequest: the desktop session ends, or the platform asks the program to quit.
  QtApplication(int& argc, char** argv, std::function<void()> onLocaleChange,
                std::function<void()> onEndRequest);

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void()> onLocaleChange_;
  std::function<void()> onEndRequest_;
};
