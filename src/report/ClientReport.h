#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <span>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "numerology/Forecast.h"
#include "output/ChartFileWriter.h"
#include "painting/VectorChart.h"
#include "report/ReportPages.h"
#include "texts/TextLibrary.h"
#include "texts/TextMatching.h"

class QPagedPaintDevice;

namespace numchart {

// What the client report is made of: what the chart's PDF needs, and the chart's texts.
struct ClientReport {
  ChartCalls calls;                                 // the run's drawing calls
  std::string challenges;                           // "Uskalia: ...", UTF-8
  std::span<const ForecastYear> forecast;           // for the table "Prognoza"
  std::span<const Interpretation> interpretations;  // in the chart's order
  ReportHeader header;
};

// Paints the report on the device, page after page, on its page size with margins of its own
// (A4 for the PDF): the first page holds the header (when there is one), the chart drawn as
// vectors, the challenges and the forecast's table; the pages after it "Vyklad", the texts
// (none when there are no interpretations). Every page is numbered "strana N z M". Text stays
// text: the fonts go into the document. False when Qt cannot paint on the device.
bool PaintClientReport(QPagedPaintDevice& device, const ClientReport& report);

// The report as a PDF document on A4 (or on the page a printer gives): creator "numchart",
// the chart's title line as its title. Empty when Qt cannot paint the document.
QByteArray ClientReportPdf(const ClientReport& report);
QByteArray ClientReportPdf(const ClientReport& report, const QPageLayout& layout, int resolution);

// The report PDF of a chart with the texts the library holds for its values and forecast.
QByteArray ClientReportPdf(const ChartDrawing& chart, const ChartValues& values,
                           const TextLibrary& library, const ReportHeader& header);

}  // namespace numchart
