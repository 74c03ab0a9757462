#include "output/PrintedPage.h"

namespace numchart {

QRect PrintedChartRect(const QSize& page) {
  const QPoint topLeft(kPrintMargin, kPrintMargin);
  // Right and bottom are the first pixels outside the chart.
  const QPoint bottomRight(page.width() - kPrintMargin, page.height() / 2 - kPrintMargin);
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

}  // namespace numchart
