#include "output/ClientReport.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "output/ChartPdf.h"
#include "output/ReportDocument.h"
#include "output/ReportFonts.h"
#include "painting/Background.h"

namespace numchart {
namespace {

constexpr double kMarginMillimetres = 18;
// The band at the page's foot that holds the page number.
constexpr double kFooterMillimetres = 10;
// The chart keeps its shape, as wide as the page, at most this share of the page's height,
// so that the challenges and the forecast's table fit under it.
constexpr double kMostChartShare = 0.6;

int DevicePixels(double millimetres, const QPaintDevice& device) {
  return qRound(millimetres / 25.4 * device.logicalDpiY());
}

// The printable area in the painter's coordinates, split into the body and the footer band.
struct PageAreas {
  QRect body;
  QRect footer;
};

PageAreas AreasOf(const QPagedPaintDevice& device) {
  const QRect printable(QPoint(0, 0),
                        device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  const int footer = DevicePixels(kFooterMillimetres, device);
  return {printable.adjusted(0, 0, 0, -footer),
          QRect(0, printable.bottom() + 1 - footer, printable.width(), footer)};
}

// The practitioner's lines from the top of the body down; where the next part starts.
int PaintHeader(QPainter& painter, const QRect& body, const ReportHeader& header) {
  if (header.lines.empty()) return body.top();
  const QFont font = ReportFont(ReportFace::kSmall);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  int top = body.top();
  for (const std::string& line : header.lines) {
    const QString shown = metrics.elidedText(Drawable(QString::fromStdString(line), font),
                                             Qt::ElideRight, body.width());
    painter.drawText(QRect(body.left(), top, body.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, shown);
    top += metrics.lineSpacing();
  }
  return top + metrics.lineSpacing();
}

void PaintChartPage(QPainter& painter, const QRect& body, const ClientReport& report) {
  painter.setPen(Qt::black);
  const int top = PaintHeader(painter, body, report.header);
  const int height = std::min(body.width() * kChartHeight / kChartWidth,
                              static_cast<int>((body.bottom() - top) * kMostChartShare));
  const QRect chartRect(body.left(), top, height * kChartWidth / kChartHeight, height);
  PaintVectorChart(painter, chartRect, report.calls);
  DrawTextsUnderChart(painter, chartRect, report.challenges, report.forecast);
}

// The document's page, numbered from 0, into the body: line by line, each line the layout put
// on it (the layout puts every line wholly on one page). QTextLayout::draw would also paint,
// clipped away but present in the PDF's text, the line above its clip.
void PaintDocumentPage(QPainter& painter, QTextDocument& document, const QRect& body, int page) {
  const double pageTop = page * document.pageSize().height();
  const double pageBottom = pageTop + document.pageSize().height();
  const QPointF offset = QPointF(body.topLeft()) - QPointF(0, pageTop);
  painter.setPen(Qt::black);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = layout->position().y() + line.y();
      if (top >= pageTop && top < pageBottom) line.draw(&painter, layout->position() + offset);
    }
  }
}

void PaintPageNumber(QPainter& painter, const QRect& footer, int page, int pages) {
  painter.setFont(ReportFont(ReportFace::kSmall));
  painter.setPen(Qt::black);
  painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("strana %1 z %2").arg(page).arg(pages));
}

}  // namespace

bool PaintClientReport(QPagedPaintDevice& device, const ClientReport& report) {
  const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                          kMarginMillimetres);
  device.setPageMargins(margins, QPageLayout::Millimeter);
  const PageAreas areas = AreasOf(device);
  std::unique_ptr<QTextDocument> texts;
  if (!report.interpretations.empty()) {
    texts = InterpretationsDocument(report.interpretations, device, areas.body.size());
  }
  const int pages = 1 + (texts ? texts->pageCount() : 0);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintChartPage(painter, areas.body, report);
  PaintPageNumber(painter, areas.footer, 1, pages);
  for (int page = 2; page <= pages; ++page) {
    if (!device.newPage()) return false;
    PaintDocumentPage(painter, *texts, areas.body, page - 2);
    PaintPageNumber(painter, areas.footer, page, pages);
  }
  return painter.end();
}

QByteArray ClientReportPdf(const ClientReport& report, const QPageLayout& layout, int resolution) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("numchart"));
  writer.setTitle(ChartTitleLine(report.calls));
  writer.setResolution(resolution);
  writer.setPageLayout(layout);
  if (!PaintClientReport(writer, report)) return {};
  return bytes;
}

QByteArray ClientReportPdf(const ClientReport& report) {
  return ClientReportPdf(report,
                         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                         kPdfResolution);
}

QByteArray ClientReportPdf(const ChartDrawing& chart, const ChartValues& values,
                           const TextLibrary& library, const ReportHeader& header) {
  const std::vector<Interpretation> interpretations =
      InterpretChart(values, chart.forecast, library);
  return ClientReportPdf({chart.calls, chart.challenges, chart.forecast, interpretations, header});
}

}  // namespace numchart
