#include "output/PrintedPage.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace numchart {

QRect PrintedChartRect(const QSize& page) {
  const QPoint topLeft(kPrintMargin, kPrintMargin);
  // Right and bottom are the first pixels outside the chart.
  const QPoint bottomRight(page.width() - kPrintMargin, page.height() / 2 - kPrintMargin);
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QRect PaintChartPage(QPainter& painter, const QPagedPaintDevice& page, ChartCalls calls) {
  // The printable area in device pixels, as QPrinter::pageRect gives it.
  const QRect printable = page.pageLayout().paintRectPixels(page.logicalDpiX());
  const QRect chartRect = PrintedChartRect(printable.size());
  PaintVectorChart(painter, chartRect, calls);
  return chartRect;
}

}  // namespace numchart
