#pragma once

#include <QRectF>

#include "chart/ChartCalls.h"

class QPainter;

namespace numchart {

// Paints a chart as vectors: the background's lines and bitmap shapes, then the drawing
// calls of its run replayed, the 640 x 480 chart stretched onto the target rectangle (in
// the painter's coordinates) as the picture would be. Leaves the painter as it found it.
void PaintVectorChart(QPainter& painter, const QRectF& target, ChartCalls calls);

}  // namespace numchart
