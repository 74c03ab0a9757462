#pragma once

#include <QByteArray>
#include <QRect>
#include <string>

#include "chart/VectorChart.h"

namespace numchart {

inline constexpr int kPdfResolution = 600;  // device pixels per inch of the PDF page
inline constexpr int kPrintMargin = 150;    // device pixels

// Where a printed chart goes on a portrait page of the given size in device pixels: the
// upper half inside margins of kPrintMargin, stretched.
QRect PrintedChartRect(int pageWidth, int pageHeight);

// One A4 portrait page: the chart as vectors, placed as it is printed, and the challenge
// text (UTF-8) under it in the chart font, scaled with the chart. The document's title is
// the chart's title line.
QByteArray ChartPdf(ChartCalls calls, const std::string& challenges);

}  // namespace numchart
