#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QPrinter;

namespace numchart {

// Prints the chart at once on the default printer, one portrait page. The reason in Slovak
// when nothing could be printed or CUPS refused the job.
std::optional<QString> PrintChart(const QImage& chart);

// Prints the chart on a printer already chosen (the default one, or a PDF file).
std::optional<QString> PrintChartOn(QPrinter& printer, const QImage& chart);

}  // namespace numchart
