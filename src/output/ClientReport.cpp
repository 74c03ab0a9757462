/*
 * Paints the client report onto a paged device and turns it into PDF bytes. The first page carries
 * the practitioner's header, the chart scaled to fit under it, and the challenges and forecast
 * below the chart. Any further pages hold the laid-out interpretation texts, one document page per
 * device page. Every page gets "strana N z M" in its footer band. The PDF overloads first build
 * the report from a drawing, its values and the text library, then paint it through PdfDocument on
 * a whole A4 sheet.
 */
#include "output/ClientReport.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "output/ChartPdf.h"
#include "output/PdfDocument.h"
#include "output/ReportDocument.h"
#include "output/ReportFonts.h"
#include "output/ReportPages.h"
#include "painting/Background.h"

namespace numchart {
namespace {

// The chart keeps its shape, as wide as the page, at most this share of the page's height,
// so that the challenges and the forecast's table fit under it.
constexpr double kMostChartShare = 0.6;

void PaintReportChartPage(QPainter& painter, const QRect& body, const ClientReport& report) {
  painter.setPen(Qt::black);
  const int top = PaintReportHeader(painter, body, report.header.lines);
  // The height is the smaller of two limits: the height at full body width, and 60% of the room
  // left under the header. For a 640 x 480 chart in a body 1000 wide, the first limit is 750; with
  // 1000 left under the header, the second limit of 600 wins.
  const int height = std::min(body.width() * kChartHeight / kChartWidth,
                              static_cast<int>((body.bottom() - top) * kMostChartShare));
  // The width is derived back from the chosen height so the chart keeps its aspect ratio; when the
  // second limit wins, the chart is narrower than the body.
  const QRect chartRect(body.left(), top, height * kChartWidth / kChartHeight, height);
  PaintVectorChart(painter, chartRect, report.calls);
  DrawTextsUnderChart(painter, chartRect, report.challenges, report.forecast);
}

}  // namespace

bool PaintClientReport(QPagedPaintDevice& device, const ClientReport& report) {
  const PageAreas areas = SetReportMargins(device);
  std::unique_ptr<QTextDocument> texts;
  if (!report.interpretations.empty()) {
    texts = InterpretationsDocument(report.interpretations, device, areas.body.size());
  }
  // Without interpretations, texts stays null and the report is the chart page alone, so the loop
  // below never dereferences it.
  const int pages = 1 + (texts ? texts->pageCount() : 0);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintReportChartPage(painter, areas.body, report);
  PaintPageNumber(painter, areas.footer, 1, pages);
  for (int page = 2; page <= pages; ++page) {
    if (!device.newPage()) return false;
    // The document's pages count from 0, so device page 2 shows document page 0.
    PaintDocumentPage(painter, *texts, areas.body, page - 2);
    PaintPageNumber(painter, areas.footer, page, pages);
  }
  return painter.end();
}

QByteArray ClientReportPdf(const ClientReport& report, const QPageLayout& layout, int resolution) {
  // A failed paint comes back as an empty byte array.
  return PdfDocument(ChartTitleLine(report.calls), layout, resolution,
                     [&](QPdfWriter& writer) { return PaintClientReport(writer, report); })
      .value_or(QByteArray());
}

QByteArray ClientReportPdf(const ClientReport& report) {
  return ClientReportPdf(report, WholeA4Sheet(), kPdfResolution);
}

QByteArray ClientReportPdf(const ChartDrawing& chart, const ChartValues& values,
                           const TextLibrary& library, const ReportHeader& header) {
  const std::vector<Interpretation> interpretations =
      InterpretChart(values, chart.forecast, library);
  return ClientReportPdf({chart.calls, chart.challenges, chart.forecast, interpretations, header});
}

}  // namespace numchart
