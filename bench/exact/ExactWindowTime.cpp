// The exact count's window on Qt's offscreen platform, as the program builds it: for each (N, M)
// the time from choosing "Conteggio esatto…" in the result field's context menu to the digits
// shown, and the longest gap of a 10 ms timer on the window's thread meanwhile: in all, and while
// the count ran (the rest is the digits' layout in the window).
//   bench-exact-window N M [N M ...]   (QT_QPA_PLATFORM=offscreen)
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Cel_Farh.h"
#include "ExactCountForm.h"
#include "formlib/Application.h"
#include "formlib/qt/QtPeers.h"
#include "shell/Startup.h"

namespace {

QWidget& WidgetOf(const TControl& control) {
  return dynamic_cast<QtControl&>(control.Peer()).Widget();
}

// Opens the result field's menu and chooses its last item, as a right click and a click would.
void ChooseTheExactCount() {
  QWidget& field = WidgetOf(*Form1->Edit2);
  const QPoint at = field.rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, field.mapToGlobal(at));
  QCoreApplication::sendEvent(&field, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    std::fprintf(stderr, "no context menu\n");
    std::exit(1);
  }
  menu->actions().back()->trigger();
  menu->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s N M [N M ...]\n", argv[0]);
    return 2;
  }
  auto application = std::make_unique<TApplication>(
      "bench-exact-window", widgetset::CreateApplication, [](const std::string& reason) {
        std::fprintf(stderr, "no window system: %s\n", reason.c_str());
        std::exit(1);
      });
  SetUpApplication(*application, "suriettive");
  // The window's own count overflows for these: no box in the way.
  application->OnError = [](const Exception&, TObject*) {};
  CreateForms(*application);
  Form1->Show();

  for (int pair = 1; pair + 1 < argc; pair += 2) {
    Form1->Edit1->SetText(argv[pair]);
    Form1->Edit3->SetText(argv[pair + 1]);
    Form1->Button1->Click();

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 longestWhileCounting = 0;
    QTimer ticks;
    ticks.setInterval(10);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longestGap = std::max(longestGap, now - lastTick);
      if (ExactCountForm != nullptr && ExactCountForm->Counting()) {
        longestWhileCounting = std::max(longestWhileCounting, now - lastTick);
      }
      lastTick = now;
    });
    clock.start();
    ticks.start();
    ChooseTheExactCount();
    // The item acts from the loop; the digits are shown once the count's last report has run
    // and the window has laid them out.
    do {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (ExactCountForm == nullptr || ExactCountForm->Counting() ||
             ExactCountForm->DigitsMemo->Text().empty());
    QCoreApplication::processEvents();
    const qint64 shown = clock.elapsed();
    longestGap = std::max(longestGap, shown - lastTick);
    std::printf(
        "N = %s, M = %s: digits shown after %lld ms, %zu digits; longest gap of a 10 ms "
        "timer %lld ms, %lld ms while counting\n",
        argv[pair], argv[pair + 1], static_cast<long long>(shown),
        ExactCountForm->DigitsMemo->Text().size(), static_cast<long long>(longestGap),
        static_cast<long long>(longestWhileCounting));
    ExactCountForm->Close();
  }
  return 0;
}
