#include "painting/QImageCanvas.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <string>

#include "painting/ChartFont.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

QColor ToQColor(Color color) { return QColor(color.red, color.green, color.blue); }

QString ToQString(std::string_view windows1250) {
  return QString::fromStdString(Windows1250ToUtf8(windows1250));
}

}  // namespace

QImageCanvas::QImageCanvas(QImage& image)
    : image_(image),
      font_(ChartFont()),
      metrics_(font_, &image),
      ascent_(metrics_.ascent()),
      fontColor_(ToQColor(kBlack)),
      brushColor_(ToQColor(kWhite)),
      penColor_(ToQColor(kBlack)) {}

void QImageCanvas::SetFontColor(Color color) { fontColor_ = ToQColor(color); }

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(fontColor_);
  // Texts are opaque: their white cell blots out the lines they are written over. The
  // painter fills the cell while it lays the text out, so the text is shaped only once.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(ToQColor(kWhite));
  // QPainter puts the baseline at the given y; the canvas counts from the cell's top.
  painter.drawText(x, y + ascent_, ToQString(text));
}

int QImageCanvas::TextWidth(std::string_view text) {
  return metrics_.horizontalAdvance(ToQString(text));
}

void QImageCanvas::SetBrushColor(Color color) { brushColor_ = ToQColor(color); }

void QImageCanvas::SetPenColor(Color color) { penColor_ = ToQColor(color); }

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  QPainter painter(&image_);
  painter.setPen(penColor_);
  painter.fillRect(QRect(left, top, right - left, bottom - top), brushColor_);
}

}  // namespace numchart
