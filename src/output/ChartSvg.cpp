#include "output/ChartSvg.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

#include "painting/Background.h"

namespace numchart {
namespace {

constexpr int kScreenResolution = 96;  // one chart pixel is one CSS pixel

}  // namespace

QByteArray ChartSvg(ChartCalls calls) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kChartWidth, kChartHeight));
    generator.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
    generator.setResolution(kScreenResolution);
    // The header, title included, is written when painting begins.
    generator.setTitle(ChartTitleLine(calls));
    QPainter painter(&generator);
    PaintVectorChart(painter, QRectF(0, 0, kChartWidth, kChartHeight), calls);
  }
  return bytes;
}

}  // namespace numchart
