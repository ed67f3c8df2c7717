// The contract's driver on the Qt widgetset: in-process, QTest's keys and clicks on the offscreen
// platform, whose screen description sets the pixels per inch.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ExactCountForm.h"
#include "formlib/Application.h"
#include "formlib/qt/QtCapabilities.h"
#include "tests/contract/ContractFixture.h"
#include "tests/support/QtActivation.h"
#include "tests/support/QtHandles.h"

namespace contract {
namespace {

// Long enough for the loop to take a quit request that an action left.
constexpr int kSettleMilliseconds = 100;
// Marks a run that ExitCodeAfter's own timer ended. An action under test must not end the program
// with this code, since it would be read as a program that kept running.
constexpr int kLoopRanOn = 99;

QWidget& WidgetNamed(const std::string& name) { return *QtWidget(ControlNamed(name)); }

// Accepts only the names of line edits: for another kind of widget the cast gives null, which is
// dereferenced here.
QLineEdit& LineEdit(const std::string& name) {
  return *qobject_cast<QLineEdit*>(&WidgetNamed(name));
}

QScrollArea& ScrolledClient() { return *QtWindow(*Form1)->findChild<QScrollArea*>(); }

Qt::KeyboardModifiers QtModifiers(Modifiers modifiers) {
  Qt::KeyboardModifiers qt;
  if (modifiers.shift) qt |= Qt::ShiftModifier;
  if (modifiers.ctrl) qt |= Qt::ControlModifier;
  if (modifiers.alt) qt |= Qt::AltModifier;
  return qt;
}

// Qt calls the main keyboard's key Return and the number pad's Enter, so Key::Enter becomes
// Key_Return and Key::KeypadEnter becomes Key_Enter.
Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::Tab:
      return Qt::Key_Tab;
    case Key::Enter:
      return Qt::Key_Return;
    case Key::KeypadEnter:
      return Qt::Key_Enter;
    case Key::Space:
      return Qt::Key_Space;
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::Left:
      return Qt::Key_Left;
    case Key::Right:
      return Qt::Key_Right;
    case Key::Up:
      return Qt::Key_Up;
    case Key::Down:
      return Qt::Key_Down;
    case Key::Backspace:
      return Qt::Key_Backspace;
    case Key::Menu:
      return Qt::Key_Menu;
    case Key::F10:
      return Qt::Key_F10;
    case Key::A:
      return Qt::Key_A;
    case Key::C:
      return Qt::Key_C;
  }
  return Qt::Key_unknown;
}

// Keys go where the user's would. With no focused widget they go to the form's window, so callers
// always have a target.
QWidget& FocusWidget() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? *focus : *QtWindow(*Form1);
}

// The context menu that is open now, or null.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// A menu item's caption as the user reads it: no accelerator mark, no shortcut after the tab.
std::string Caption(const QAction& action) {
  // For example, "&Copy\tCtrl+C" is cut at the tab to "&Copy" and then becomes "Copy".
  return action.text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).toStdString();
}

// Start comes first, because the steps work on the global Form1 and on Qt's application object;
// Show then makes the form active, which keyboard steps need to find a focus widget. The object
// holds only what one run needs: the application and the screen setting made for it.
class QtDriver final : public Driver {
 public:
  widgetset::Capabilities Supports() const override { return kQtCapabilities; }

  void Start(int pixelsPerInch) override {
    // Must precede StartProgram, since the platform setting is read only once, as the application
    // object starts. At 96 the environment is left alone and platform_ stays null, so Finish has
    // nothing to put back.
    if (pixelsPerInch != 96) UseScreenOf(pixelsPerInch);
    application_ = StartProgram("contract-qt");
  }

  void Show() override {
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWindow(*Form1))) << "Form1 never became active";
  }

  void Finish() override {
    application_.reset();
    if (!platform_.isNull()) qputenv("QT_QPA_PLATFORM", platform_);
  }

  void Press(Key key, Modifiers modifiers) override {
    Qt::KeyboardModifiers qt = QtModifiers(modifiers);
    // Qt marks keys of the number pad with this modifier as well as with their own key code.
    if (key == Key::KeypadEnter) qt |= Qt::KeypadModifier;
    QTest::keyClick(&FocusWidget(), QtKey(key), qt);
  }

  void Type(const std::string& text) override {
    QTest::keyClicks(&FocusWidget(), QString::fromStdString(text));
  }

  void Paste(const std::string& text) override {
    // The text stays on the clipboard after the paste, replacing what was there, so a later
    // ClipboardText can read it.
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(&FocusWidget(), Qt::Key_V, Qt::ControlModifier);
  }

  void Click(const std::string& control, TPoint at) override {
    // The point counts from the control's own top left corner, not the form's. QTest takes a null
    // point, (0, 0), as the widget's centre.
    QTest::mouseClick(&WidgetNamed(control), Qt::LeftButton, {}, QPoint(at.X, at.Y));
  }

  void ResizeClient(TSize size) override {
    QtWindow(*Form1)->resize(size.Width, size.Height);
    // The scroll area shows and hides its bars through queued calls.
    QCoreApplication::sendPostedEvents();
  }

  void Close() override { QtWindow(*Form1)->close(); }

  void EndSession() override {
    QEvent quit(QEvent::Quit);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack; a posted event would have to be on the heap.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
  }

  void SwitchAwayAndBack() override { SwitchAwayAndBackTo(*QtWindow(*Form1)); }

  void PlaceCaret(const std::string& edit, int position) override {
    // Also drops any selection, as setCursorPosition does.
    LineEdit(edit).setCursorPosition(position);
  }

  void OpenContextMenu(const std::string& edit, MenuWay way) override {
    switch (way) {
      case MenuWay::RightClick: {
        // Through the window, as the window system delivers it: Qt turns the press into the
        // context menu's event there.
        QWidget& widget = WidgetNamed(edit);
        // The click goes to the window, so the point must be in its coordinates: a 100 by 20 edit
        // placed at (10, 40) directly in the window has its centre at (49, 9), which maps to (59,
        // 49).
        const QPoint at = widget.mapTo(widget.window(), widget.rect().center());
        QTest::mouseClick(widget.window()->windowHandle(), Qt::RightButton, {}, at);
        return;
      }
      case MenuWay::MenuKey:
        // Both keyboard ways go to the focused widget and ignore the edit's name, so the case must
        // have focused that edit beforehand.
        Press(Key::Menu, {});
        return;
      case MenuWay::ShiftF10:
        Press(Key::F10, {.shift = true});
        return;
    }
  }

  std::vector<std::string> MenuItems() const override {
    std::vector<std::string> items;
    // The list is empty both when no menu is open and when the open one has no items.
    if (QMenu* menu = OpenMenu()) {
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) items.push_back(Caption(*action));
      }
    }
    return items;
  }

  void ChooseMenuItem(const std::string& caption) override {
    QMenu* menu = OpenMenu();
    // A failed ASSERT returns from this method, so the menu is not null below.
    ASSERT_NE(menu, nullptr) << "no menu is open";
    for (QAction* action : menu->actions()) {
      // Compares the same stripped caption that MenuItems returns; the first match is clicked.
      if (!action->isSeparator() && Caption(*action) == caption) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // The item acts once the menu has gone; the window it opens becomes active.
        QCoreApplication::sendPostedEvents();
        if (ExactCountForm != nullptr && ExactCountForm->Visible()) {
          EXPECT_TRUE(QTest::qWaitForWindowActive(QtWindow(*ExactCountForm)))
              << "the exact count's window never became active";
        }
        return;
      }
    }
    ADD_FAILURE() << "the menu has no item " << caption;
  }

  void ChooseSystemMenuItem(const std::string& /*caption*/) override {
    ADD_FAILURE() << "Qt adds no item to the system menu";
  }

  // Each report of the program's threads is an event that wakes the loop.
  void RunUntil(const std::function<bool()>& done) override {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  std::string ClipboardText() const override {
    return QApplication::clipboard()->text().toStdString();
  }

  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    // The action is queued so that it runs inside Run's loop: a quit requested before a loop runs
    // would have no effect. If the action quits with 0, Run returns 0 and so does this method; if
    // it does not quit, the second timer ends the loop with 99 and the result is empty.
    QTimer::singleShot(0, action);
    QTimer::singleShot(kSettleMilliseconds, [] { QCoreApplication::exit(kLoopRanOn); });
    const int exitCode = Application->Run();
    if (exitCode == kLoopRanOn) return std::nullopt;
    return exitCode;
  }

  std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action) override {
    std::optional<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    // A modal box keeps action() from returning until it is closed, so the box is answered from
    // this timer, which the box's own loop runs. The timer must therefore start before the action.
    // Capturing by reference is sound because the timer dies with this call.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      // Read before the click, which closes the box; the form's enabled state is also wanted as it
      // is while the box shows.
      seen = SeenBox{box->text().toStdString(), box->windowTitle().toStdString(),
                     QtWindow(*Form1)->isEnabled()};
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
      } else {
        box->reject();  // a box without OK still has to go, so that the case can fail
      }
    });
    poll.start();
    action();
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtWindow(*Form1))) << "Form1 was not active again";
    return seen;
  }

  std::string Focused() const override {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "nothing";
    // Matches by widget identity; a focused widget that belongs to none of the program's controls
    // gives "elsewhere".
    for (const auto& [name, control] : ProgramControls()) {
      if (QtWidget(*control) == focus) return std::string(name);
    }
    return "elsewhere";
  }

  std::string Text(const std::string& control) const override {
    // The control must be one of the four kinds tried below, as the last cast is not checked. A
    // button's text keeps its accelerator mark, unlike a menu item's in Caption.
    QWidget& widget = WidgetNamed(control);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text().toStdString();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
      return memo->toPlainText().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
      return button->text().toStdString();
    }
    return qobject_cast<QLabel*>(&widget)->text().toStdString();
  }

  // False also when a parent is hidden, but true for a control that is merely scrolled out of
  // view.
  bool Shown(const std::string& control) const override { return WidgetNamed(control).isVisible(); }

  Selection SelectionIn(const std::string& edit) const override {
    return {LineEdit(edit).selectedText().toStdString(), LineEdit(edit).cursorPosition()};
  }

  bool DefaultLooking(const std::string& button) const override {
    return qobject_cast<QPushButton*>(&WidgetNamed(button))->isDefault();
  }

  TRect Bounds(const std::string& control) const override {
    // Relative to the parent widget.
    const QRect bounds = WidgetNamed(control).geometry();
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
  }

  TSize ClientSize() const override {
    // The viewport leaves out the scroll bars, so a bar that takes up room makes this smaller than
    // the size given to ResizeClient.
    const QSize size = ScrolledClient().viewport()->size();
    return {size.width(), size.height()};
  }

  TPoint ScrollPosition() const override {
    return {ScrolledClient().horizontalScrollBar()->value(),
            ScrolledClient().verticalScrollBar()->value()};
  }

  bool FormEnabled() const override { return QtWindow(*Form1)->isEnabled(); }

 private:
  // A screen of that density, as the desktop would set it (Xft.dpi on X11); the offscreen
  // platform reads it from a screen description as the application object starts.
  void UseScreenOf(int pixelsPerInch) {
    screen_ = std::make_unique<QTemporaryFile>();
    ASSERT_TRUE(screen_->open()) << "no room for the screen description";
    // For 144 the screen reports 144 against a base of 96, a factor of 1.5, while a dpr of 1 keeps
    // Qt's pixels equal to the device's.
    screen_->write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
        "width": 1024, "height": 768, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(pixelsPerInch)
                       .toUtf8());
    // The platform opens the file by its name, so the buffered text must have reached it by then.
    screen_->flush();
    platform_ = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen_->fileName().toLocal8Bit());
  }

  std::unique_ptr<QTemporaryFile> screen_;
  QByteArray platform_;
  // Declared last and so destroyed first: the screen's file, which is removed with screen_,
  // outlasts the application.
  std::unique_ptr<TApplication> application_;
};

}  // namespace

// The web driver defines this same function, so a test program links exactly one driver.
std::unique_ptr<Driver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace contract
