// The window as it opens: each of the eleven controls against the stored layout, the window's
// title, outer bounds and background, the captions drawn whole in Cantarell, the edit fields'
// sunken borders, and the result field covering the end of its label.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "formlib/HSplitCursor.h"
#include "formlib/qt/HSplitCursor.h"
#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

// Compares the opened window with literal expectations, first control by control and then as a
// whole. Each row of the table names a control; the parameterised test finds the widget by that
// name, and the helpers reduce its Qt class, palette, cursor and focus chain to plain values that
// can be compared with the row. The row's kind serves twice, as the expected class and as the
// choice of palette roles to read. The later tests look at what the table cannot show: room for
// the captions, painted border pixels and which control lies on top. All of them reach the widgets
// through the global Form1, so it must exist before any lookup.
enum class Kind { Label, Edit, Button, Other };
// The cursors the table tells apart. A shape outside the first four, or a bitmap cursor with
// another picture, becomes Other and so fails against every row.
enum class Pointer { Arrow, Text, Help, HSplit, Other };

const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
// A button's face is the system's, whatever the desktop's colour scheme.
const QColor kButtonFace;
// Lies below 0, the first real position, so it cannot be mistaken for a place in the tab cycle.
constexpr int kNoTabStop = -1;

// What one control must look like when the window opens. An invalid background colour stands for
// the button face of the current palette, which is looked up only when the test runs.
struct ControlRow {
  std::string name;
  Kind kind;
  QRect bounds;
  QString text;
  QColor background;
  QColor fontColor;
  int fontPixels;
  bool bold;
  Pointer pointer;
  int tabPosition;  // place in the tab cycle counted from Edit1
  QString accessibleName;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ControlRow; a failure then shows the control's name.
void PrintTo(const ControlRow& row, std::ostream* out) { *out << row.name; }

// The casts also accept subclasses, so a control built on a class derived from QLabel, QLineEdit
// or QPushButton still gets its kind.
Kind KindOf(const QWidget* widget) {
  if (qobject_cast<const QLabel*>(widget) != nullptr) return Kind::Label;
  if (qobject_cast<const QLineEdit*>(widget) != nullptr) return Kind::Edit;
  if (qobject_cast<const QPushButton*>(widget) != nullptr) return Kind::Button;
  return Kind::Other;
}

// For an edit field this is the content, not a caption, which is why the rows of the edit fields
// expect an empty string.
QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  return {};
}

// The palette roles that a control's colour and font colour land in.
std::pair<QPalette::ColorRole, QPalette::ColorRole> RolesOf(Kind kind) {
  switch (kind) {
    case Kind::Edit:
      return {QPalette::Base, QPalette::Text};
    case Kind::Button:
      return {QPalette::Button, QPalette::ButtonText};
    // Labels come here, along with any kind that has no roles of its own.
    default:
      return {QPalette::Window, QPalette::WindowText};
  }
}

// A widget without a cursor of its own reports its parent's, so a row can match through
// inheritance too.
Pointer PointerOf(const QWidget* widget) {
  const QCursor cursor = widget->cursor();
  switch (cursor.shape()) {
    case Qt::ArrowCursor:
      return Pointer::Arrow;
    case Qt::IBeamCursor:
      return Pointer::Text;
    case Qt::WhatsThisCursor:
      return Pointer::Help;
    case Qt::BitmapCursor: {
      // The bitmap shape says nothing about the picture. The cursor counts as HSplit only if hot
      // spot, bitmap and mask all equal those of a freshly drawn one; the bitmaps are compared as
      // images, since QBitmap has no equality operator.
      const QCursor split = HSplitCursor(DrawHSplitPicture());
      const bool same = cursor.hotSpot() == split.hotSpot() &&
                        cursor.bitmap().toImage() == split.bitmap().toImage() &&
                        cursor.mask().toImage() == split.mask().toImage();
      return same ? Pointer::HSplit : Pointer::Other;
    }
    default:
      return Pointer::Other;
  }
}

// Tests one bit and not the whole policy, because Qt::StrongFocus and Qt::WheelFocus contain
// TabFocus as well.
bool TakesTab(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; }

// The place among the widgets that Tab reaches, in the order of Qt's focus chain from Edit1.
int TabPosition(const QWidget* widget) {
  if (!TakesTab(widget)) return kNoTabStop;
  QWidget* const first = QtWidget(*Form1->Edit1);
  int position = 0;
  QWidget* next = first;
  // The focus chain is a ring, so the walk ends when it is back at Edit1. The match is tested
  // before the count goes up: Edit1 itself gives 0, the labels in between add nothing, and Button1
  // gives 1. Hidden or disabled widgets still count, as only the focus policy is looked at. A
  // widget that is not in this ring ends as kNoTabStop.
  do {
    if (next == widget) return position;
    if (TakesTab(next)) ++position;
    next = next->nextInFocusChain();
  } while (next != first);
  return kNoTabStop;
}

// The window fixture is an ordinary one, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class ConstructionTest : public ShownWindowTest, public testing::WithParamInterface<ControlRow> {};

TEST_P(ConstructionTest, ControlIsBuiltAsStored) {
  const ControlRow& row = GetParam();
  const QWidget* widget = QtWidget(ControlNamed(row.name));
  const auto [backgroundRole, textRole] = RolesOf(row.kind);
  // kButtonFace is a default-constructed, invalid QColor. Rows that carry it are compared with the
  // palette in force now, the others with their own fixed colour.
  const QColor background =
      row.background.isValid() ? row.background : QApplication::palette().color(QPalette::Button);
  // QFontInfo describes the font Qt really uses after matching. The widget's QFont would only
  // repeat the request, and the check of the face would pass even where Cantarell is replaced by
  // another font.
  const QFontInfo font(widget->font());

  // The checks are EXPECT and not ASSERT, so one run lists every property in which a control
  // differs, each with its own word in the message.
  EXPECT_EQ(KindOf(widget), row.kind) << "class";
  EXPECT_EQ(widget->geometry(), row.bounds) << "bounds";
  EXPECT_EQ(TextOf(widget), row.text) << "caption or text";
  EXPECT_EQ(widget->palette().color(backgroundRole), background) << "background";
  EXPECT_EQ(widget->palette().color(textRole), row.fontColor) << "font colour";
  EXPECT_EQ(font.family(), "Cantarell") << "face";
  EXPECT_EQ(font.pixelSize(), row.fontPixels) << "font height";
  EXPECT_EQ(font.bold(), row.bold) << "bold";
  EXPECT_EQ(PointerOf(widget), row.pointer) << "cursor";
  EXPECT_EQ(TabPosition(widget), row.tabPosition) << "tab order";
  EXPECT_TRUE(widget->isVisible()) << "visible";
  EXPECT_TRUE(widget->isEnabled()) << "enabled";
  EXPECT_EQ(widget->accessibleName(), row.accessibleName) << "accessible name";
  EXPECT_TRUE(widget->toolTip().isEmpty()) << "hint";

  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // The palette check above passes even for a label that never paints its background; only with
    // this flag does the colour reach the screen.
    EXPECT_TRUE(label->autoFillBackground()) << "label not opaque";
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop) << "label alignment";
    EXPECT_FALSE(label->wordWrap()) << "label wraps";
    // QLabel's default, Qt::AutoText, would guess from the content whether a caption is rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "label reads markup";
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    EXPECT_FALSE(edit->isReadOnly()) << "edit field read-only";
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal) << "edit field hides its text";
    // QLineEdit starts with a limit of 32767 characters, so this fails unless the limit has been
    // raised explicitly.
    EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max()) << "edit field limits its text";
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    // Checked with the focus in Edit1, as the window opens. An auto-default button can become the
    // default later by taking the focus, so that property needs a check of its own.
    EXPECT_FALSE(button->isDefault()) << "default button while the N field has the focus";
    EXPECT_FALSE(button->autoDefault()) << "button answers Enter from other controls";
  }
}

// The edit fields' heights follow their fonts: bold Cantarell of 19 pixels is 23 pixels from
// ascent to descent, plus 8 for the sunken border, one less than the stored 32.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Form1, ConstructionTest, testing::Values(
    ControlRow{"Label1", Kind::Label, {176, 128, 30, 24}, "M=", kLime, kRed, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Label4", Kind::Label, {192, 16, 121, 24}, "Quirandel", kAqua, kBlack, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Label5", Kind::Label, {56, 136, 28, 24}, "N=", kLime, kRed, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Label2", Kind::Label, {16, 168, 204, 24}, "N° Funnz. Suriettive =", kAqua, kRed, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Label3", Kind::Label, {104, 48, 332, 24}, "NUMERRO FUNZIONI SURIETTIVE", kAqua, kRed, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Label6", Kind::Label, {96, 80, 347, 24}, "di A di N elementi su B di M elementi", kAqua, kRed, 19, true, Pointer::Arrow, kNoTabStop, ""},
    ControlRow{"Edit1", Kind::Edit, {88, 128, 65, 31}, "", kLime, kRed, 19, true, Pointer::Text, 0, "N: numero di elementi di A"},
    ControlRow{"Button1", Kind::Button, {296, 120, 113, 33}, "CONTEGGIA", kButtonFace, kBlack, 16, true, Pointer::Help, 1, "CONTEGGIA"},
    ControlRow{"Edit2", Kind::Edit, {216, 160, 241, 31}, "", kAqua, kRed, 19, true, Pointer::Text, 2, "Numero di funzioni suriettive"},
    ControlRow{"Button2", Kind::Button, {40, 232, 73, 25}, "Esci", kButtonFace, kBlack, 19, false, Pointer::HSplit, 3, "Esci"},
    ControlRow{"Edit3", Kind::Edit, {208, 120, 65, 31}, "", kLime, kRed, 19, true, Pointer::Text, 4, "M: numero di elementi di B"}),
    RowName{});
// clang-format on

TEST_F(ShownWindowTest, WindowOpensWithItsTitleAtItsOuterBounds) {
  const QWidget* window = QtWindow(*Form1);
  EXPECT_EQ(window->windowTitle(), "FUNZIONI SURIETTIVE");
  EXPECT_EQ(window->frameGeometry(), QRect(203, 179, 492, 326))
      << "outer bounds, frame and title bar included";
  EXPECT_EQ(QtClient(*Form1)->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Button))
      << "client area not in the button face colour";
  // The same control that counts as place 0 in the tab cycle.
  EXPECT_EQ(FocusedControl(), "Edit1");
}

// Bold Cantarell of 19 pixels draws the widest caption, Label6's, 314 pixels wide in 347.
TEST_F(WindowTest, EveryCaptionIsDrawnWholeInCantarell) {
  // The 13 pixels are the base of all scaling: with this height the stored bounds and fonts stay
  // as they are, with 16 they grow by 16/13.
  EXPECT_EQ(Form1->MeasureTextHeight(), 13) << "height of \"0\" in the window's font";
  for (const char* name :
       {"Label1", "Label4", "Label5", "Label2", "Label3", "Label6", "Button1", "Button2"}) {
    const QWidget* widget = QtWidget(ControlNamed(name));
    const QFontMetrics metrics(widget->font());
    const QSize text(metrics.horizontalAdvance(TextOf(widget)), metrics.height());
    // expandedTo takes the larger width and the larger height, so the result equals the widget's
    // size only if the text fits both ways. Label6's text of 314 x 23 in 347 x 24 gives 347 x 24
    // and passes; a text 350 wide would give 350 x 24 and fail.
    EXPECT_TRUE(widget->size().expandedTo(text) == widget->size())
        << name << ": caption " << text.width() << " x " << text.height() << " in "
        << widget->width() << " x " << widget->height();
  }
}

// One point to probe. The position is a function of the field's size, so a single table serves
// fields of different widths: the outer bottom-right corner is (64, 30) in Edit1's 65 x 31 and
// (240, 30) in Edit2's 241 x 31.
struct BorderPixel {
  const char* where;
  QPoint (*at)(QSize field);
  QPalette::ColorRole role;
};

// The classic sunken border: an outer ring dark at the top and left and light at the bottom and
// right, an inner ring in the shadow and midlight colours; the bottom and right lines run the full
// length, so the corners are square and take their colours.
constexpr BorderPixel kBorderPixels[] = {
    {"outer top-left corner", [](QSize) { return QPoint(0, 0); }, QPalette::Dark},
    {"outer top edge", [](QSize f) { return QPoint(f.width() / 2, 0); }, QPalette::Dark},
    {"outer left edge", [](QSize f) { return QPoint(0, f.height() / 2); }, QPalette::Dark},
    {"outer bottom-left corner", [](QSize f) { return QPoint(0, f.height() - 1); },
     QPalette::Light},
    {"outer top-right corner", [](QSize f) { return QPoint(f.width() - 1, 0); }, QPalette::Light},
    {"outer bottom-right corner", [](QSize f) { return QPoint(f.width() - 1, f.height() - 1); },
     QPalette::Light},
    {"outer bottom edge", [](QSize f) { return QPoint(f.width() / 2, f.height() - 1); },
     QPalette::Light},
    {"inner top-left corner", [](QSize) { return QPoint(1, 1); }, QPalette::Shadow},
    {"inner left edge", [](QSize f) { return QPoint(1, f.height() / 2); }, QPalette::Shadow},
    {"inner bottom-left corner", [](QSize f) { return QPoint(1, f.height() - 2); },
     QPalette::Midlight},
    {"inner top-right corner", [](QSize f) { return QPoint(f.width() - 2, 1); },
     QPalette::Midlight},
    {"inner right edge", [](QSize f) { return QPoint(f.width() - 2, f.height() / 2); },
     QPalette::Midlight},
    {"text area", [](QSize) { return QPoint(2, 2); }, QPalette::Base},
};

TEST_F(ShownWindowTest, EditFieldsHaveTheSunkenBorderWithSquareCorners) {
  // The picture holds the window without its frame, in the window's own coordinates. Indexing it
  // by widget positions works only at a device pixel ratio of 1.
  const QImage window = QtWindow(*Form1)->grab().toImage();
  for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
    const QWidget* field = QtWidget(ControlNamed(name));
    // geometry() would be relative to the field's parent, while the picture starts at the window's
    // corner, hence the mapping.
    const QPoint origin = field->mapTo(QtWindow(*Form1), QPoint(0, 0));
    for (const BorderPixel& pixel : kBorderPixels) {
      const QPoint at = origin + pixel.at(field->size());
      // Both sides pass through 8-bit RGB, because QColor's equality also compares the colour spec
      // and 16-bit components.
      EXPECT_EQ(QColor(window.pixel(at)), QColor(field->palette().color(pixel.role).rgb()))
          << name << ": " << pixel.where << " at " << at.x() << "," << at.y();
    }
  }
  // Where the rounded frame of the style let Label2's aqua through.
  EXPECT_NE(QColor(window.pixel(216, 190)), QColor(0, 255, 255))
      << "Label2 shows at the result field's bottom-left corner";
}

TEST_F(ShownWindowTest, ResultFieldCoversTheEndOfLabel2WhileShown) {
  // Label2 ends at x 219 and Edit2 begins at 216, so they share only four columns; 218 is one of
  // them, and y 180 is inside both.
  const QPoint overlap(218, 180);
  // childAt gives the topmost visible child at the point, so it tests the stacking order without
  // reading pixels.
  EXPECT_EQ(QtClient(*Form1)->childAt(overlap), QtWidget(*Form1->Edit2))
      << "Label2 shows through the result field";
  // childAt passes over hidden widgets, so the same point must now give the label underneath.
  Form1->Edit2->SetVisible(false);
  EXPECT_EQ(QtClient(*Form1)->childAt(overlap), QtWidget(*Form1->Label2))
      << "the end of Label2 stays covered with the result field hidden";
}

}  // namespace
