#pragma once

#include <QPagedPaintDevice>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "chart/VectorChart.h"

class QPainter;

namespace numchart {

inline constexpr int kPrintMargin = 150;  // device pixels around the printed chart

// Where the chart goes on a page of the given printable size in device pixels: the upper
// half inside the margins, stretched, so its aspect ratio is not kept.
QRect ChartPrintRect(const QSize& page);

// Prints the chart at once on the default printer, one portrait page drawn as vectors from
// the run's drawing calls. The reason in Slovak when nothing could be printed or CUPS
// refused the job.
std::optional<QString> PrintChart(ChartCalls calls);

// Draws the chart as it is printed on the page the painter has begun on the device: into
// ChartPrintRect of the printable area, whose top-left corner is the painter's origin.
void PaintChartPage(QPainter& painter, const QPagedPaintDevice& page, ChartCalls calls);

}  // namespace numchart
