/*
 * A reference canvas that draws through QPainter straight onto a caller's QImage: each TextOut
 * lays out and paints its text with ChartFont, while fills use the last brush colour set. Text
 * arrives as windows-1250 and is converted before Qt sees it.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <string_view>

#include "chart/Canvas.h"
#include "painting/ChartFont.h"
#include "records/Windows1250.h"

namespace numchart::testing {

// The chart canvas as it was before its glyphs were cached: QPainter lays out and draws
// every text itself. The pictures of the real canvas are held against this one.
class QPainterTextCanvas : public Canvas {
 public:
  // The ascent is read once from metrics bound to the image, so TextOut and TextWidth measure as
  // the image does.
  explicit QPainterTextCanvas(QImage& image)
      : image_(image), font_(ChartFont()), metrics_(font_, &image), ascent_(metrics_.ascent()) {}

  void SetFontColor(Color color) override { fontColor_ = ToQColor(color); }
  void TextOut(int x, int y, std::string_view text) override {
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(fontColor_);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(Qt::white));
    // drawText takes a baseline, so adding the ascent turns the canvas's top edge into it; the
    // opaque white background paints behind the glyphs.
    painter.drawText(x, y + ascent_, ToQString(text));
  }
  int TextWidth(std::string_view text) override {
    return metrics_.horizontalAdvance(ToQString(text));
  }
  void SetBrushColor(Color color) override { brushColor_ = ToQColor(color); }
  void SetPenColor(Color color) override { penColor_ = ToQColor(color); }
  void FillRect(int left, int top, int right, int bottom) override {
    // Right and bottom are exclusive: left 10, right 20 fills ten pixels; an empty or inverted
    // rectangle draws nothing.
    if (right <= left || bottom <= top) return;
    QPainter painter(&image_);
    painter.setPen(penColor_);
    painter.fillRect(QRect(left, top, right - left, bottom - top), brushColor_);
  }

 private:
  static QColor ToQColor(Color color) { return QColor(color.red, color.green, color.blue); }
  static QString ToQString(std::string_view text) {
    return QString::fromStdString(Windows1250ToUtf8(text));
  }

  // Held by reference, so the image must outlive the canvas.
  QImage& image_;
  QFont font_;
  QFontMetrics metrics_;
  int ascent_;
  QColor fontColor_{Qt::black};
  QColor brushColor_{Qt::white};
  QColor penColor_{Qt::black};
};

}  // namespace numchart::testing
