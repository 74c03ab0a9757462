#include "window/ChartPrinting.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <variant>

#include "output/PrintedPage.h"
#include "window/PrintQueue.h"

namespace numchart {
namespace {

// " NAME" for the messages, or nothing when the printer has no name.
QString SpacedName(const QPrinter& printer) {
  const QString name = printer.printerName();
  return name.isEmpty() ? QString() : QLatin1Char(' ') + name;
}

}  // namespace

std::optional<QString> PrintChart(const QImage& chart) {
  // Qt would quietly fall back to a PDF file, or hand CUPS a job it then refuses.
  const std::variant<PrintQueue, QString> queue = ReadyDefaultQueue();
  if (const QString* fault = std::get_if<QString>(&queue)) return *fault;
  const PrintQueue& ready = std::get<PrintQueue>(queue);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(ready.name);
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) {
    return QStringLiteral("Tlaciaren %1 nie je dostupna!").arg(ready.name);
  }
  if (std::optional<QString> failure = PrintChartOn(printer, chart)) return failure;
  return CheckJobArrived(ready);
}

std::optional<QString> PrintChartOn(QPrinter& printer, const QImage& chart) {
  printer.setPageOrientation(QPageLayout::Portrait);
  const QRect target = PrintedChartRect(printer.pageRect(QPrinter::DevicePixel).toRect().size());
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QStringLiteral("Tlac na tlaciarni%1 sa neda spustit!").arg(SpacedName(printer));
  }
  // The painter's origin is the top-left corner of the printable area.
  painter.drawImage(target, chart);
  if (!painter.end()) {
    return QStringLiteral("Tlac na tlaciarni%1 sa nepodarila!").arg(SpacedName(printer));
  }
  return std::nullopt;
}

}  // namespace numchart
