#include "window/GridView.h"

#include <QPainter>
#include <utility>

#include "output/ComparisonSheets.h"

namespace numchart {

GridView::GridView(GridValues grid, QWidget* parent) : QWidget(parent), grid_(std::move(grid)) {
  setMinimumSize(sizeHint());
}

QSize GridView::sizeHint() const { return {240, 240}; }

void GridView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintGridWithSums(painter, QRectF(rect()), grid_);
}

}  // namespace numchart
