// Qt's messages while the program starts: held back, and a fatal one becomes the one-line
// report of a start-up failure instead of an abort. Used inside the form library only.
#pragma once

#include <QString>
#include <QtMessageHandler>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class StartupMessages {
 public:
  using Failure = std::function<void(const std::string& reason)>;

  explicit StartupMessages(Failure onFailure);
  ~StartupMessages();
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;

  // Start-up is over: Qt's handler is back, and it gets what was held back.
  void End();

 private:
  struct Held {
    QtMsgType type;
    QString category;
    QString text;
  };

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
  std::string Reason(const QString& fatalText) const;

  Failure onFailure_;
  QtMessageHandler previous_;
  mutable std::mutex mutex_;
  std::vector<Held> held_;
  bool ended_ = false;
};
