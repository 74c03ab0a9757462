#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QRect>
#include <optional>
#include <span>
#include <string>

#include "numerology/Forecast.h"
#include "painting/VectorChart.h"
#include "records/Wording.h"

class QPainter;

namespace numchart {

inline constexpr int kPdfResolution = 600;  // device pixels per inch of the PDF page

// Under a chart drawn into chartRect, from half a line below it, in the chart font scaled
// with the chart: the challenge text (UTF-8), then after an empty line the table "Prognoza"
// of the forecast; an empty one of either is left out. A client's report names the
// challenges and the table as a document does ("Úskalia: 4,1,3,3", "Prognóza").
void DrawTextsUnderChart(QPainter& painter, const QRect& chartRect, const std::string& challenges,
                         std::span<const ForecastYear> forecast, Wording wording = Wording::kChart);

// The chart as it is printed on one page of the layout, as a PDF document drawn as vectors:
// creator "numchart", the chart's title line as the document's title. Under the chart, in
// the chart font scaled with the chart, the challenge text (UTF-8) and under it the table
// "Prognoza" of the forecast; an empty one of either is left out. Nothing when Qt cannot
// paint the document.
std::optional<QByteArray> PrintedChartPdf(ChartCalls calls, const QPageLayout& layout,
                                          int resolution, const std::string& challenges = {},
                                          std::span<const ForecastYear> forecast = {});

// The chart file: one A4 portrait page without margins at kPdfResolution, challenges and
// forecast included.
QByteArray ChartPdf(ChartCalls calls, const std::string& challenges,
                    std::span<const ForecastYear> forecast);

}  // namespace numchart
