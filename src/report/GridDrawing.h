#pragma once

#include <QByteArray>
#include <QRectF>

#include "chart/ChartValues.h"

class QPainter;

namespace numchart {

// One grid as the chart draws it, scaled into the target with its shape kept: its title,
// the marks of each digit in their cell (the red ones red), and its column, row and diagonal
// sums when it has them.
void PaintGridWithSums(QPainter& painter, const QRectF& target, const GridValues& grid);

// One grid with its sums (the combined grid on a web page) as a small SVG drawing.
QByteArray GridSvg(const GridValues& grid);

}  // namespace numchart
