#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <optional>

#include "painting/VectorChart.h"

class QPainter;

namespace numchart {

// Prints the chart at once on the default printer, one portrait page drawn as vectors from
// the run's drawing calls. The reason in Slovak when nothing could be printed or CUPS
// refused the job.
std::optional<QString> PrintChart(ChartCalls calls);

// Draws the chart as it is printed on the page the painter has begun on the device: into
// PrintedChartRect of the printable area, whose top-left corner is the painter's origin.
void PaintChartPage(QPainter& painter, const QPagedPaintDevice& page, ChartCalls calls);

}  // namespace numchart
