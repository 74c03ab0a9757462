#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include "chart/ChartValues.h"
#include "document/ComparisonDocument.h"
#include "output/ChartFileWriter.h"
#include "report/ReportPages.h"

class QPainter;
class QPagedPaintDevice;

namespace numchart {

// The comparison is drawn on sheets of A4 portrait, in logical units of 1/96 inch: the first
// sheet holds the two charts' titles and the table of values with their sums and
// differences, the second the two full grids, the combined grid and both forecasts. Text is
// drawn as text (never outlines), in the report's fonts.
inline constexpr int kComparisonSheets = 2;
inline constexpr QSize kComparisonSheetSize{794, 1123};

// The two charts' titles, "<first> / <second>": the PDF's title and a print job's name.
QString ComparisonTitle(const ComparedCharts& charts);

// The sheet, numbered from 0, scaled into the target with its shape kept.
void PaintComparisonSheet(QPainter& painter, const QRectF& target, const ComparedCharts& charts,
                          int sheet);

// The comparison on a paged device (a printer, a PDF writer): a sheet a page and, with the
// pair texts, their "Vyklad" on the pages after; every page numbered "strana N z M". False
// when Qt cannot paint on the device.
bool PaintComparison(QPagedPaintDevice& device, const ComparedCharts& charts, bool withPairTexts,
                     const ReportHeader& header = {});

// The sheets as a PDF on A4: creator "numchart", the two titles as its title.
QByteArray ComparisonPdf(const ComparedCharts& charts);
// The comparison followed by the pair texts, the practitioner's header on the first page.
QByteArray ComparisonReportPdf(const ComparedCharts& charts, const ReportHeader& header);

// The comparison's file in the format: the PDF as above; the SVG (vectors, text as text) and
// the picture (PNG or JPEG, at twice the logical size) with the sheets one under the other.
// Throws JpegError when libjpeg refuses the picture.
QByteArray ComparisonBytes(const ComparedCharts& charts, ChartFormat format);

}  // namespace numchart
