/*
 * Lays out the client report through PaintReportPages: a single first page painted here, with the
 * chart, the challenges and the forecast, then the report's interpretations and header passed on
 * for the pages after it. The PDF overloads wrap that painting in PdfDocument and give an empty
 * array when it fails.
 */
#include "report/ClientReport.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "output/ChartPdf.h"
#include "output/PdfDocument.h"
#include "painting/Background.h"
#include "report/ReportPages.h"

namespace numchart {
namespace {

// The chart keeps its shape, as wide as the page, at most this share of the page's height,
// so that the challenges and the forecast's table fit under it.
constexpr double kMostChartShare = 0.6;

void PaintReportChartPage(QPainter& painter, const QRect& body, const ClientReport& report) {
  painter.setPen(Qt::black);
  // The smaller of two heights: the body's width at the chart's shape, or 60% of the body's height
  // (600 for a body 1000 high). The width is then taken back from that height, so when the share
  // limits it, the chart is narrower than the body and stays at its left.
  const int height = std::min(body.width() * kChartHeight / kChartWidth,
                              static_cast<int>((body.bottom() - body.top()) * kMostChartShare));
  const QRect chartRect(body.left(), body.top(), height * kChartWidth / kChartHeight, height);
  PaintVectorChart(painter, chartRect, report.calls);
  DrawTextsUnderChart(painter, chartRect, report.challenges, report.forecast, Wording::kDocument);
}

}  // namespace

bool PaintClientReport(QPagedPaintDevice& device, const ClientReport& report) {
  // One first page; the lambda ignores the page index and holds the report by reference, which
  // lives through the call.
  return PaintReportPages(device, {1,
                                   [&report](QPainter& painter, const QRect& body, int) {
                                     PaintReportChartPage(painter, body, report);
                                   },
                                   report.interpretations, report.header});
}

QByteArray ClientReportPdf(const ClientReport& report, const QPageLayout& layout, int resolution) {
  return PdfDocument(QString::fromStdString(ChartTitleLine(report.calls)), layout, resolution,
                     [&](QPdfWriter& writer) { return PaintClientReport(writer, report); })
      .value_or(QByteArray());
}

QByteArray ClientReportPdf(const ClientReport& report) {
  return ClientReportPdf(report, WholeA4Sheet(), kPdfResolution);
}

QByteArray ClientReportPdf(const ChartDrawing& chart, const ChartValues& values,
                           const TextLibrary& library, const ReportHeader& header) {
  // The span in the report points into this local vector, which outlives the PDF made from it.
  const std::vector<Interpretation> interpretations =
      InterpretChart(values, chart.forecast, library);
  return ClientReportPdf({chart.calls, chart.challenges, chart.forecast, interpretations, header});
}

}  // namespace numchart
