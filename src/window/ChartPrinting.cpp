#include "window/ChartPrinting.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <variant>

#include "output/PrintedPage.h"
#include "window/PrintQueue.h"

namespace numchart {
namespace {

// The page as the printer would print it, as a PDF document: the same paper, printable
// area and resolution, so the chart lands where the printer itself would put it.
std::optional<QByteArray> PrintedPagePdf(const QPrinter& printer, ChartCalls calls) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("numchart"));
  writer.setTitle(ChartTitleLine(calls));
  writer.setResolution(printer.resolution());
  writer.setPageLayout(printer.pageLayout());
  QPainter painter;
  if (!painter.begin(&writer)) return std::nullopt;
  PaintChartPage(painter, writer, calls);
  if (!painter.end()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<QString> PrintChart(ChartCalls calls) {
  // Qt would quietly fall back to a PDF file, or hand CUPS a job it then refuses.
  const std::variant<PrintQueue, QString> queue = ReadyDefaultQueue();
  if (const QString* fault = std::get_if<QString>(&queue)) return *fault;
  const PrintQueue& ready = std::get<PrintQueue>(queue);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(ready.name);
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) {
    return QStringLiteral("Tlaciaren %1 nie je dostupna!").arg(ready.name);
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  // The job goes to CUPS from here rather than from Qt, which never says whether CUPS took
  // it: the scheduler's own answer to the job tells, with or without a job history.
  const std::optional<QByteArray> document = PrintedPagePdf(printer, calls);
  if (!document) return QStringLiteral("Tlac na tlaciarni %1 sa nepodarila!").arg(ready.name);
  return SubmitPdfJob(ready, *document, ChartTitleLine(calls),
                      printer.pageLayout().pageSize().key());
}

void PaintChartPage(QPainter& painter, const QPagedPaintDevice& page, ChartCalls calls) {
  // The printable area in device pixels, as QPrinter::pageRect gives it.
  const QRect printable = page.pageLayout().paintRectPixels(page.logicalDpiX());
  PaintVectorChart(painter, PrintedChartRect(printable.size()), calls);
}

}  // namespace numchart
