#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPrinter;

namespace numchart {

inline constexpr int kPrintMargin = 150;  // device pixels around the printed chart

// Where the chart goes on a page of the given printable size in device pixels: the upper
// half inside the margins, stretched, so its aspect ratio is not kept.
QRect ChartPrintRect(const QSize& page);

// Prints the chart at once on the default printer, one portrait page. The reason in Slovak
// when nothing could be printed or CUPS refused the job.
std::optional<QString> PrintChart(const QImage& chart);

// Prints the chart on a printer already chosen (the default one, or a PDF file).
std::optional<QString> PrintChartOn(QPrinter& printer, const QImage& chart);

}  // namespace numchart
