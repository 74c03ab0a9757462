#pragma once

#include <QPagedPaintDevice>
#include <QRect>
#include <span>
#include <string>

class QPainter;
class QTextDocument;

namespace numchart {

// What the pages of the client report and of a comparison have in common: their margins, a
// band at the foot for the page number, and the pages of a laid out text.

// The printable area of the device after setting the report's margins, in the painter's
// coordinates, split into the body and the footer band.
struct PageAreas {
  QRect body;
  QRect footer;
};
PageAreas SetReportMargins(QPagedPaintDevice& device);

// The practitioner's lines (name, contact; UTF-8) from the top of the body down, each cut to
// the body's width; where the next part starts, an empty line below them.
int PaintReportHeader(QPainter& painter, const QRect& body, std::span<const std::string> lines);

// The document's page, numbered from 0, into the body.
void PaintDocumentPage(QPainter& painter, QTextDocument& document, const QRect& body, int page);

// "strana N z M", centred in the footer band.
void PaintPageNumber(QPainter& painter, const QRect& footer, int page, int pages);

}  // namespace numchart
