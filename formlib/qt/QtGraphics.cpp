// The library's colours, fonts and cursors as Qt's.
#include "formlib/qt/QtGraphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include "formlib/qt/HSplitCursor.h"

namespace {

constexpr TColor kSystemColorFlag = 0x80000000;
constexpr TColor kColorWindowText = 8;
constexpr TColor kColorBtnFace = 15;

QColor SystemColor(TColor index) {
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

QColor ToQColor(TColor color) {
  if ((color & kSystemColorFlag) != 0) {
    return SystemColor(color & 0xFF);
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
  QFont converted(QString::fromStdString(font.Name));
  // Qt's pixel size is the character height without internal leading, which is what a stored
  // negative height gives; no font of the program stores a positive one (the cell height).
  converted.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  converted.setBold(font.Bold);
  return converted;
}

QCursor ToQCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHelp:
      return QCursor(Qt::WhatsThisCursor);
    case TCursor::crHSplit:
      return HSplitCursor();
    case TCursor::crDefault:
      break;
  }
  return QCursor(Qt::ArrowCursor);
}

int TextCellHeight(const TFont& font) { return QFontMetrics(ToQFont(font)).height(); }
