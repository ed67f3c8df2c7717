// The library's colours, fonts and cursors as Qt's.
#include "formlib/qt/QtGraphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include "formlib/qt/HSplitCursor.h"

namespace {

constexpr int kColorWindowText = 8;
constexpr int kColorBtnFace = 15;

// The palette is read afresh on each call, so a changed desktop theme shows in the next answer; an
// index without a case gets the window background.
QColor PaletteColor(int index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case kColorWindowText:
      return palette.color(QPalette::WindowText);
    case kColorBtnFace:
      return palette.color(QPalette::Button);
    default:
      return palette.color(QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(widgetset::Rgb color) { return QColor(color.Red, color.Green, color.Blue); }

widgetset::Rgb SystemColor(int index) {
  const QColor color = PaletteColor(index);
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// The size is set in pixels rather than points, so Qt does not scale it by the screen's density a
// second time.
QFont ToQFont(const widgetset::Typeface& font) {
  QFont converted(QString::fromStdString(font.Name));
  // Qt's pixel size is the character height without internal leading.
  converted.setPixelSize(font.PixelHeight);
  converted.setBold(font.Bold);
  return converted;
}

QCursor ToQCursor(TCursor cursor, const CursorPicture& picture) {
  switch (cursor) {
    case TCursor::crHelp:
      return QCursor(Qt::WhatsThisCursor);
    case TCursor::crHSplit:
      return HSplitCursor(picture);
    case TCursor::crDefault:
      break;
  }
  return QCursor(Qt::ArrowCursor);
}

// Measures the very font that ToQFont gives the widgets, so the height matches what they draw
// with.
int TextCellHeight(const widgetset::Typeface& font) { return QFontMetrics(ToQFont(font)).height(); }
