#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace numchart {

inline constexpr int kPdfResolution = 600;  // device pixels per inch of the PDF page

// One A4 portrait page, the chart placed as it is printed and the challenge text (UTF-8)
// under it in the chart font, scaled with the chart.
QByteArray ChartPdf(const QImage& chart, const std::string& challenges);

}  // namespace numchart
