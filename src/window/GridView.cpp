#include "window/GridView.h"

#include <QPainter>
#include <utility>

#include "report/GridDrawing.h"

namespace numchart {

GridView::GridView(GridValues grid, QWidget* parent) : QWidget(parent), grid_(std::move(grid)) {
  setFixedSize(sizeHint());
}

// A quarter larger than the grid drawn on a sheet, in its shape.
QSize GridView::sizeHint() const { return {290, 230}; }

void GridView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintGridWithSums(painter, QRectF(rect()), grid_);
}

}  // namespace numchart
