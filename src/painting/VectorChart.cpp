/*
 * Draws the chart as vectors into any QPainter under a transform that maps chart units onto the
 * target: first a white page, then the background's lines and filled shapes, then the run's
 * visible calls replayed through a VectorCanvas.
 */
#include "painting/VectorChart.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <vector>

#include "chart/BackgroundVectors.h"
#include "chart/VisibleCalls.h"
#include "painting/Background.h"
#include "painting/VectorCanvas.h"

namespace numchart {
namespace {

// A one-unit pen centred on a pixel's middle covers exactly that pixel's row or column.
QPointF PixelCentre(PixelPoint pixel) { return {pixel.x + 0.5, pixel.y + 0.5}; }

// Each outline becomes a closed subpath and needs at least one point. Under QPainterPath's default
// odd-even fill, an outline inside another cuts a hole.
QPainterPath ShapePath(const std::vector<Outline>& outlines) {
  QPainterPath path;
  for (const Outline& outline : outlines) {
    path.moveTo(outline.front().x, outline.front().y);
    for (std::size_t i = 1; i < outline.size(); ++i) path.lineTo(outline[i].x, outline[i].y);
    path.lineTo(outline.front().x, outline.front().y);
  }
  return path;
}

// Square ends cover both end pixels of a line, as on the picture.
void PaintBackgroundOutlines(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const PixelLine& line : VectorBackground().lines) {
    painter.drawLine(QLineF(PixelCentre(line.from), PixelCentre(line.to)));
  }
  for (const std::vector<Outline>& shape : VectorBackground().shapes) {
    painter.fillPath(ShapePath(shape), Qt::black);
  }
}

}  // namespace

void PaintVectorChart(QPainter& painter, const QRectF& target, ChartCalls calls) {
  painter.save();
  // The clip is set before the transform, so it stays in the painter's own coordinates. A 1280 x
  // 960 target then scales by 2.
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(target.width() / kChartWidth, target.height() / kChartHeight);
  painter.fillRect(QRectF(0, 0, kChartWidth, kChartHeight), Qt::white);
  PaintBackgroundOutlines(painter);
  VectorCanvas canvas(painter);
  Replay(VisibleCalls(calls, kTextCell.width, kTextCell.height), canvas);
  painter.restore();
}

}  // namespace numchart
