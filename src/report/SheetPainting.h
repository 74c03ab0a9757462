#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "report/ReportFonts.h"

class QPainter;

namespace numchart {

// Painting on a sheet drawn in logical units that the painter scales: fonts are sized in
// those units (pixels), so that a PDF, a printer and an SVG show them alike.

QFont SheetFont(ReportFace face, double pixels);

// The text on one line in the rectangle, vertically centred, cut with "..." where it is
// wider; a character the font cannot draw shows as the missing-glyph mark.
void PaintLine(QPainter& painter, const QRectF& rect, const QString& text,
               Qt::Alignment alignment = Qt::AlignLeft);

// The title as QSvgGenerator must be given it: it writes the title as it stands, so a name
// with "<" or "&" would break the drawing's XML.
QString SvgTitle(const QString& title);

// A table of one-line cells: a bold header row, then the rows, a thin rule under each;
// shaded rows on a light background.
struct SheetTable {
  std::vector<double> widths;
  std::vector<QString> header;
  std::vector<std::vector<QString>> rows;
  std::vector<bool> shaded;  // by row; rows past its end are not shaded
};

// The table from the top left with rows of the given height; the y under it.
double PaintSheetTable(QPainter& painter, QPointF topLeft, const SheetTable& table,
                       double rowHeight);

}  // namespace numchart
