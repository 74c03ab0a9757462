#include "painting/VectorChart.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "chart/VisibleCalls.h"
#include "painting/Background.h"
#include "painting/BackgroundShapes.h"
#include "painting/VectorCanvas.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

class OutlineCollector : public BackgroundPainter {
 public:
  explicit OutlineCollector(BackgroundOutlines& outlines) : outlines_(outlines) {}

  void Line(PixelPoint from, PixelPoint to) override {
    outlines_.lines.emplace_back(from.x + 0.5, from.y + 0.5, to.x + 0.5, to.y + 0.5);
  }

  // Runs of pixels in a row become one rectangle each, and the rectangles one outline.
  void Shape(std::span<const PixelPoint> pixels) override {
    std::vector<PixelPoint> sorted(pixels.begin(), pixels.end());
    std::sort(sorted.begin(), sorted.end(),
              [](PixelPoint a, PixelPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    QPainterPath path;
    for (std::size_t start = 0; start < sorted.size();) {
      std::size_t end = start + 1;
      while (end < sorted.size() && sorted[end].y == sorted[start].y &&
             sorted[end].x == sorted[end - 1].x + 1) {
        ++end;
      }
      path.addRect(sorted[start].x, sorted[start].y, static_cast<int>(end - start), 1);
      start = end;
    }
    outlines_.shapes.push_back(path.simplified());
  }

 private:
  BackgroundOutlines& outlines_;
};

// Square ends cover both end pixels of a line, as on the picture.
void PaintBackgroundOutlines(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const QLineF& line : VectorBackground().lines) painter.drawLine(line);
  for (const QPainterPath& shape : VectorBackground().shapes) painter.fillPath(shape, Qt::black);
}

}  // namespace

// Worked out once a thread: merging the squares costs more than all the drawing, and a path
// keeps caches of its own that threads must not share.
const BackgroundOutlines& VectorBackground() {
  thread_local const BackgroundOutlines outlines = [] {
    BackgroundOutlines collected;
    OutlineCollector collector(collected);
    PaintBackground(collector);
    return collected;
  }();
  return outlines;
}

void PaintVectorChart(QPainter& painter, const QRectF& target, ChartCalls calls) {
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(target.width() / kChartWidth, target.height() / kChartHeight);
  painter.fillRect(QRectF(0, 0, kChartWidth, kChartHeight), Qt::white);
  PaintBackgroundOutlines(painter);
  VectorCanvas canvas(painter);
  Replay(VisibleCalls(calls, VectorCanvas::kCellWidth, PictureTextCell().height), canvas);
  painter.restore();
}

QString ChartTitleLine(ChartCalls calls) {
  const auto title = std::find_if(calls.begin(), calls.end(),
                                  [](const RecordingCanvas::Call& call) { return call.isText; });
  if (title == calls.end()) return {};
  return QString::fromStdString(Windows1250ToUtf8(title->text));
}

}  // namespace numchart
