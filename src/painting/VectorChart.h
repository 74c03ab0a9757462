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

// The calls that stay visible: a text or rectangle that a later rectangle covers whole (the
// values under "sl." when there is no birth surname) would still be found by a search or
// copied from a PDF, though nobody sees it.
std::vector<RecordingCanvas::Call> VisibleCalls(ChartCalls calls);

// Paints a chart as vectors: the background's lines and bitmap shapes, then the drawing
// calls of its run replayed, the 640 x 480 chart stretched onto the target rectangle (in
// the painter's coordinates) as the picture would be. Leaves the painter as it found it.
void PaintVectorChart(QPainter& painter, const QRectF& target, ChartCalls calls);

// The chart's title line, the first text its run drew; empty when it drew none.
QString ChartTitleLine(ChartCalls calls);

}  // namespace numchart
