#include "window/ChartPrinting.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPrinter>
#include <variant>

#include "output/ChartPdf.h"
#include "window/PrintQueue.h"

namespace numchart {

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
  // it: the scheduler's own answer to the job tells, with or without a job history. The
  // document has the printer's paper, printable area and resolution, so the chart lands
  // where the printer itself would put it.
  const std::optional<QByteArray> document =
      PrintedChartPdf(calls, printer.pageLayout(), printer.resolution());
  if (!document) return QStringLiteral("Tlac na tlaciarni %1 sa nepodarila!").arg(ready.name);
  return SubmitPdfJob(ready, *document, ChartTitleLine(calls),
                      printer.pageLayout().pageSize().key());
}

}  // namespace numchart
