#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <span>
#include <vector>

#include "chart/RecordingCanvas.h"

class QPainter;

namespace numchart {

using ChartCalls = std::span<const RecordingCanvas::Call>;

// The background as vectors: lines one chart pixel wide through the centres of the pixels
// the picture sets, and every bitmap shape as one outline around its pixels.
struct BackgroundOutlines {
  std::vector<QLineF> lines;
  std::vector<QPainterPath> shapes;
};

const BackgroundOutlines& VectorBackground();

// Paints a chart as vectors: the background's lines and bitmap shapes, then the drawing
// calls of its run replayed, the 640 x 480 chart stretched onto the target rectangle (in
// the painter's coordinates) as the picture would be. Leaves the painter as it found it.
void PaintVectorChart(QPainter& painter, const QRectF& target, ChartCalls calls);

// The chart's title line, the first text its run drew; empty when it drew none.
QString ChartTitleLine(ChartCalls calls);

}  // namespace numchart
