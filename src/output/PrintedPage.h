#pragma once

#include <QRect>
#include <QSize>

namespace numchart {

inline constexpr int kPrintMargin = 150;  // device pixels around the printed chart

// Where the chart goes on a portrait page of the given printable size in device pixels: the
// upper half inside the margins, stretched, so its aspect ratio is not kept. The same for
// the printer and the PDF page.
QRect PrintedChartRect(const QSize& page);

}  // namespace numchart
