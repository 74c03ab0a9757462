#pragma once

#include <QRect>
#include <QSize>

#include "painting/VectorChart.h"

class QPagedPaintDevice;
class QPainter;

namespace numchart {

inline constexpr int kPrintMargin = 150;  // device pixels around the printed chart

// Where the chart goes on a portrait page of the given printable size in device pixels: the
// upper half inside the margins, stretched, so its aspect ratio is not kept. The same for
// the printer and the PDF page.
QRect PrintedChartRect(const QSize& page);

// Draws the chart as it is printed on the page the painter has begun on the device: into
// PrintedChartRect of the printable area, whose top-left corner is the painter's origin.
// Returns where the chart went.
QRect PaintChartPage(QPainter& painter, const QPagedPaintDevice& page, ChartCalls calls);

}  // namespace numchart
