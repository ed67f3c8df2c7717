// Qt's messages while the program starts.
#include "formlib/qt/StartupMessages.h"

#include <utility>

namespace {

StartupMessages* active = nullptr;

QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

}  // namespace

StartupMessages::StartupMessages(Failure onFailure)
    : onFailure_(std::move(onFailure)), previous_(qInstallMessageHandler(&Handle)) {
  active = this;
}

StartupMessages::~StartupMessages() { End(); }

void StartupMessages::End() {
  std::vector<Held> held;
  {
    const std::lock_guard lock(mutex_);
    if (ended_) {
      return;
    }
    ended_ = true;
    held.swap(held_);
  }
  qInstallMessageHandler(previous_);
  active = nullptr;
  for (const Held& message : held) {
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

void StartupMessages::Handle(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  StartupMessages* self = active;
  if (self == nullptr) {
    return;
  }
  if (type == QtFatalMsg) {
    // Qt would abort; start-up failing is reported in one line and ends the process instead.
    self->onFailure_(self->Reason(text));
    return;
  }
  const std::lock_guard lock(self->mutex_);
  self->held_.push_back({type, QString::fromUtf8(context.category), text});
}

// The platform's own words for what went wrong, else the first sentence of the fatal message.
std::string StartupMessages::Reason(const QString& fatalText) const {
  const std::lock_guard lock(mutex_);
  for (const Held& message : held_) {
    if (message.category.startsWith(QLatin1String("qt.qpa"))) {
      return FirstLine(message.text).toStdString();
    }
  }
  const QString line = FirstLine(fatalText);
  const qsizetype sentenceEnd = line.indexOf(QLatin1String(". "));
  return (sentenceEnd < 0 ? line : line.left(sentenceEnd + 1)).toStdString();
}
