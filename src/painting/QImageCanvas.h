#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <string_view>

#include "chart/Canvas.h"

namespace numchart {

// The chart's canvas on a picture in memory, painted with QPainter in the chart font.
// The image must outlive the canvas.
class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage& image);

  void SetFontColor(Color color) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetBrushColor(Color color) override;
  void SetPenColor(Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;

 private:
  QImage& image_;
  QFont font_;
  QFontMetrics metrics_;
  int ascent_;  // looked up once: the font engine is searched on every query
  QColor fontColor_;
  QColor brushColor_;
  QColor penColor_;
};

}  // namespace numchart
