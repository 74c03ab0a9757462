#include "painting/VectorCanvas.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

#include "painting/ChartFont.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

QColor ToQColor(Color color) { return QColor(color.red, color.green, color.blue); }

QFont OutlineFont() {
  QFont font = ChartFont();
  // Hinting and the missing antialiasing serve the pixels of the picture only; an outline
  // keeps its true shape at any size.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter)
    : painter_(painter),
      font_(OutlineFont()),
      fontColor_(ToQColor(kBlack)),
      brushColor_(ToQColor(kWhite)) {}

void VectorCanvas::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

void VectorCanvas::TextOut(int x, int y, std::string_view text) {
  const QString characters = QString::fromStdString(Windows1250ToUtf8(text));
  painter_.fillRect(QRectF(x, y, TextWidth(text), kTextCell.height), ToQColor(kWhite));
  painter_.setFont(font_);
  painter_.setPen(fontColor_);
  // One windows-1250 byte is one character of the Basic Multilingual Plane.
  for (qsizetype i = 0; i < characters.size(); ++i) {
    if (characters[i] == QLatin1Char(' ')) continue;  // the white cell is all of a blank
    const QPointF baseline(x + static_cast<double>(i * kCellWidth), y + kTextCell.ascent);
    painter_.drawText(baseline, QString(characters[i]));
  }
}

int VectorCanvas::TextWidth(std::string_view text) {
  return kCellWidth * static_cast<int>(text.size());
}

void VectorCanvas::SetBrushColor(Color color) { brushColor_ = ToQColor(color); }

// Rectangles are filled without an outline, as on the picture.
void VectorCanvas::SetPenColor(Color) {}

void VectorCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  painter_.fillRect(QRectF(left, top, right - left, bottom - top), brushColor_);
}

}  // namespace numchart
