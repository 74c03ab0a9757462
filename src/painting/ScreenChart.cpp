/*
 * Returns the picture unchanged at a ratio of 1 or below. Otherwise it repaints the chart as
 * vectors at the screen's density, keeping the image's logical size at the chart's.
 */
#include "painting/ScreenChart.h"

#include <QPainter>
#include <cmath>

#include "painting/Background.h"

namespace numchart {

QImage ChartForScreen(const QImage& picture, ChartCalls calls, qreal ratio) {
  if (ratio <= 1.0) return picture;
  // A ratio of 1.5 gives 960 x 720 device pixels. Rounding up keeps a fractional product from
  // losing its last column or row.
  QImage screen(static_cast<int>(std::ceil(kChartWidth * ratio)),
                static_cast<int>(std::ceil(kChartHeight * ratio)), QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintVectorChart(painter, QRectF(0, 0, kChartWidth, kChartHeight), calls);
  return screen;
}

}  // namespace numchart
