// Pasting and dropping into the three one-line fields by Qt's other ways than Ctrl+V: only the text
// before the first line break goes in; a paste stays one change notice and one step of undo.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <string>
#include <tuple>

#include "tests/support/QtHandles.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

enum class Way { ShiftInsert, ContextMenu, Drop };

const char* NameOf(Way way) {
  switch (way) {
    case Way::ShiftInsert:
      return "ShiftInsert";
    case Way::ContextMenu:
      return "ContextMenu";
    case Way::Drop:
      return "Drop";
  }
  return "?";
}

QLineEdit& LineEdit(std::string_view name) {
  return *qobject_cast<QLineEdit*>(QtWidget(EditNamed(name)));
}

void PickPasteInContextMenu(QLineEdit& field) {
  const QPoint inside = field.rect().center();
  QContextMenuEvent open(QContextMenuEvent::Mouse, inside, field.mapToGlobal(inside));
  QApplication::sendEvent(&field, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu opened";
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
      paste = action;
    }
  }
  ASSERT_NE(paste, nullptr) << "the context menu has no Paste";
  paste->trigger();
  menu->close();
}

// Drags text in and drops it at the end of the field's text, as from another program.
void DropText(QLineEdit& field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint end(field.width() - 2, field.height() / 2);
  QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &enter);
  QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &drop);
  EXPECT_TRUE(drop.isAccepted()) << "the field refused the drop";
}

// Enters the field with its text selected, as by Tab, and pastes or drops text into it.
void PasteInto(std::string_view name, Way way, const QString& text) {
  QLineEdit& field = LineEdit(name);
  field.setFocus(Qt::TabFocusReason);
  field.selectAll();  // the N field has the focus already, so Tab's selecting is done here
  QApplication::clipboard()->setText(text);
  switch (way) {
    case Way::ShiftInsert:
      Press(Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::ContextMenu:
      PickPasteInContextMenu(field);
      break;
    case Way::Drop:
      field.deselect();  // a drop goes where it is let go, beside the text
      DropText(field, text);
      break;
  }
}

struct FieldAndWayName {
  std::string operator()(const testing::TestParamInfo<std::tuple<std::string, Way>>& row) const {
    return std::get<0>(row.param) + NameOf(std::get<1>(row.param));
  }
};

class EveryWayTest : public ShownWindowTest,
                     public testing::WithParamInterface<std::tuple<std::string, Way>> {};

// A number copied from a terminal with its newline, or two lines at once.
TEST_P(EveryWayTest, KeepsTheFirstLineOnly) {
  const auto& [name, way] = GetParam();
  EditNamed(name).SetText("7");
  const std::string kept = way == Way::Drop ? "712" : "12";  // a drop leaves what was there

  PasteInto(name, way, QStringLiteral("12\n34\n"));

  EXPECT_EQ(EditNamed(name).Text(), kept);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

INSTANTIATE_TEST_SUITE_P(Fields, EveryWayTest,
                         testing::Combine(testing::Values("Edit1", "Edit2", "Edit3"),
                                          testing::Values(Way::ShiftInsert, Way::ContextMenu,
                                                          Way::Drop)),
                         FieldAndWayName{});

// Typing "1" over the selected "7", then pasting "23" and a line break: Edit1Change runs once for
// the paste and hides the result field, and undo takes back the paste alone, then the typing.
TEST_F(ShownWindowTest, PasteIsOneChangeAndOneUndoStep) {
  Form1->Edit1->SetText("7");
  Form1->Edit2->SetVisible(true);
  int changes = 0;
  const TNotifyEvent edit1Change = Form1->Edit1->OnChange;
  Form1->Edit1->OnChange = [&](TObject* sender) {
    ++changes;
    edit1Change(sender);
  };
  LineEdit("Edit1").selectAll();
  Press(Qt::Key_1);
  ASSERT_EQ(changes, 1);
  Form1->Edit2->SetVisible(true);

  QApplication::clipboard()->setText(QStringLiteral("23\n45"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form1->Edit1->Text(), "123");
  EXPECT_EQ(changes, 2) << "one paste, " << changes - 1 << " change notices";
  EXPECT_FALSE(Form1->Edit2->Visible()) << "the paste did not hide the result field";

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form1->Edit1->Text(), "1") << "undo did not take back the paste alone";
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form1->Edit1->Text(), "7");
  Press(Qt::Key_4);
  EXPECT_EQ(Form1->Edit1->Text(), "4") << "typing after undo";
}

}  // namespace
