/*
 * Paints sheet text in pixel-sized fonts. PaintSheetTable draws a bold header row and a black
 * rule, then each row over an optional shade with a thin grey rule under it. Every cell goes
 * through PaintRow to PaintLine, which replaces undrawable characters and elides the text to the
 * cell's width.
 */
#include "report/SheetPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "records/MarkupText.h"

namespace numchart {
namespace {

constexpr double kCellPadding = 4;
const QColor kShade(236, 236, 236);
const QColor kRule(170, 170, 170);

void PaintRow(QPainter& painter, QPointF topLeft, const std::vector<double>& widths,
              const std::vector<QString>& cells, double height) {
  double left = topLeft.x();
  // Stops at the shorter of widths and cells: extra cells are dropped, and missing ones leave
  // their columns empty.
  for (std::size_t column = 0; column < widths.size() && column < cells.size(); ++column) {
    // The text is inset by the padding on both sides, but the next cell still starts a full column
    // width along.
    const QRectF cell(left + kCellPadding, topLeft.y(), widths[column] - 2 * kCellPadding, height);
    PaintLine(painter, cell, cells[column]);
    left += widths[column];
  }
}

}  // namespace

QFont SheetFont(ReportFace face, double pixels) {
  QFont font = ReportFont(face);
  // Rounded to whole pixels and kept at 1 or more, so a tiny size never rounds down to 0.
  font.setPixelSize(std::max(1, qRound(pixels)));
  return font;
}

void PaintLine(QPainter& painter, const QRectF& rect, const QString& text,
               Qt::Alignment alignment) {
  const QFontMetricsF metrics(painter.font());
  const QString drawable = Drawable(text, painter.font());
  const QString shown = metrics.elidedText(drawable, Qt::ElideRight, rect.width());
  painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

QString SvgTitle(const QString& title) {
  return QString::fromStdString(MarkupEscaped(title.toStdString()));
}

double PaintSheetTable(QPainter& painter, QPointF topLeft, const SheetTable& table,
                       double rowHeight) {
  const double width = std::accumulate(table.widths.begin(), table.widths.end(), 0.0);
  // Text takes 0.62 of the row: a row of 20 units gets 12.4-pixel text, which SheetFont rounds to
  // 12.
  const double textPixels = rowHeight * 0.62;
  double top = topLeft.y();
  painter.setFont(SheetFont(ReportFace::kHeading, textPixels));
  painter.setPen(Qt::black);
  PaintRow(painter, {topLeft.x(), top}, table.widths, table.header, rowHeight);
  top += rowHeight;
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(QPointF(topLeft.x(), top), QPointF(topLeft.x() + width, top));
  painter.setFont(SheetFont(ReportFace::kSmall, textPixels));
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const QRectF band(topLeft.x(), top, width, rowHeight);
    if (row < table.shaded.size() && table.shaded[row]) painter.fillRect(band, kShade);
    painter.setPen(Qt::black);
    PaintRow(painter, band.topLeft(), table.widths, table.rows[row], rowHeight);
    top += rowHeight;
    painter.setPen(QPen(kRule, 0.5));
    painter.drawLine(QPointF(topLeft.x(), top), QPointF(topLeft.x() + width, top));
  }
  // Under the last rule; with no rows, one row height below topLeft.
  return top;
}

}  // namespace numchart
