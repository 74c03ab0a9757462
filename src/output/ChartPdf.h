#pragma once

#include <QByteArray>
#include <string>

#include "painting/VectorChart.h"

namespace numchart {

inline constexpr int kPdfResolution = 600;  // device pixels per inch of the PDF page

// One A4 portrait page: the chart as vectors, placed as it is printed, and the challenge
// text (UTF-8) under it in the chart font, scaled with the chart. The document's title is
// the chart's title line.
QByteArray ChartPdf(ChartCalls calls, const std::string& challenges);

}  // namespace numchart
