#include "window/ChartPrinting.h"

#include <QPdfWriter>
#include <QPrinter>
#include <variant>

#include "output/ChartPdf.h"
#include "output/PdfDocument.h"
#include "report/ComparisonSheets.h"
#include "window/PrintQueue.h"

namespace numchart {
namespace {

// A PDF document for the printer's paper, printable area and resolution; nothing when it
// could not be made.
using PrinterDocument =
    std::function<std::optional<QByteArray>(const QPageLayout& layout, int resolution)>;

std::optional<QString> PrintDocument(const PrinterDocument& make, const QString& title) {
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
  // it: the scheduler's own answer to the job tells, with or without a job history. The
  // document has the printer's paper, printable area and resolution, so the page lands
  // where the printer itself would put it.
  const std::optional<QByteArray> document = make(printer.pageLayout(), printer.resolution());
  if (!document) return QStringLiteral("Tlac na tlaciarni %1 sa nepodarila!").arg(ready.name);
  return SubmitPdfJob(ready, *document, title, printer.pageLayout().pageSize().key());
}

}  // namespace

std::optional<QString> PrintChart(ChartCalls calls) {
  return PrintDocument(
      [calls](const QPageLayout& layout, int resolution) {
        return PrintedChartPdf(calls, layout, resolution);
      },
      QString::fromStdString(ChartTitleLine(calls)));
}

std::optional<QString> PrintReport(const ClientReport& report) {
  return PrintDocument(
      [&report](const QPageLayout& layout, int resolution) -> std::optional<QByteArray> {
        QByteArray bytes = ClientReportPdf(report, layout, resolution);
        if (bytes.isEmpty()) return std::nullopt;
        return bytes;
      },
      QString::fromStdString(ChartTitleLine(report.calls)));
}

std::optional<QString> PrintComparison(const ComparedCharts& charts) {
  const QString title = ComparisonTitle(charts);
  return PrintDocument(
      [&charts, &title](const QPageLayout& layout, int resolution) {
        return PdfDocument(title, layout, resolution, [&charts](QPdfWriter& writer) {
          return PaintComparison(writer, charts, false);
        });
      },
      title);
}

}  // namespace numchart
