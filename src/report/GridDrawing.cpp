#include "report/GridDrawing.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <string>

#include "report/SheetPainting.h"

namespace numchart {
namespace {

// A grid in units of its own, the chart's grid half as large again: the title on the top
// line (the 1-5-9 diagonal's sum at its right), three rows of three cells, the columns' sums
// on the line under them (the 3-5-7 diagonal's at its right), the rows' sums right of the
// rows.
constexpr QSizeF kGridBox(232, 184);
constexpr double kLineHeight = 20;
constexpr double kCellsTop = 24;
constexpr double kCellWidth = 56;
constexpr double kCellHeight = 44;
constexpr double kSumsLeft = 3 * kCellWidth + 8;
constexpr double kSumsTop = kCellsTop + 3 * kCellHeight + 4;
constexpr int kMarksPerLine = 6;
constexpr double kMarkAdvance = 8.5;
constexpr double kMarkLineHeight = 13;
constexpr double kMarkPixels = 12;
constexpr double kTextPixels = 13;

// Digits 1, 2, 3 in the first column, the smallest at the bottom.
QPointF CellTopLeft(std::size_t digit) {
  const double column = static_cast<double>((digit - 1) / 3);
  const double row = static_cast<double>(2 - (digit - 1) % 3);
  return {column * kCellWidth, kCellsTop + row * kCellHeight};
}

QFont MarkFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(kMarkPixels));
  return font;
}

void PaintCells(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1));
  for (int line = 0; line <= 3; ++line) {
    const double x = line * kCellWidth;
    const double y = kCellsTop + line * kCellHeight;
    painter.drawLine(QPointF(x, kCellsTop), QPointF(x, kCellsTop + 3 * kCellHeight));
    painter.drawLine(QPointF(0, y), QPointF(3 * kCellWidth, y));
  }
}

// A digit's copies, then its zero marks; the last `red` copies red, as the chart draws them.
void PaintMarks(QPainter& painter, const GridValues& grid) {
  painter.setFont(MarkFont());
  for (std::size_t digit = 1; digit <= grid.cells.size(); ++digit) {
    const std::vector<std::string>& marks = grid.cells[digit - 1];
    const auto copies = static_cast<std::size_t>(
        std::count_if(marks.begin(), marks.end(), [](const std::string& m) { return m != "0"; }));
    const std::size_t firstRed =
        copies - std::min(copies, static_cast<std::size_t>(std::max(0, grid.red[digit - 1])));
    const QPointF cell = CellTopLeft(digit);
    for (std::size_t mark = 0; mark < marks.size(); ++mark) {
      const double line = static_cast<double>(mark / kMarksPerLine);
      if (line >= 3) break;  // a cell holds three lines; more marks than that stay in the JSON
      const QPointF at(cell.x() + 4 + static_cast<double>(mark % kMarksPerLine) * kMarkAdvance,
                       cell.y() + 14 + line * kMarkLineHeight);
      painter.setPen(mark >= firstRed && mark < copies ? Qt::red : Qt::black);
      painter.drawText(at, QString::fromStdString(marks[mark]));
    }
  }
}

void PaintSums(QPainter& painter, const GridSums& sums) {
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(ReportFace::kSmall, kTextPixels));
  const double sumWidth = kGridBox.width() - kSumsLeft;
  for (std::size_t column = 0; column < sums.columns.size(); ++column) {
    PaintLine(
        painter,
        QRectF(static_cast<double>(column) * kCellWidth + 2, kSumsTop, kCellWidth - 2, kLineHeight),
        QString::fromStdString(sums.columns[column]));
  }
  for (std::size_t row = 0; row < sums.rows.size(); ++row) {
    const double top = kCellsTop + static_cast<double>(row) * kCellHeight;
    PaintLine(painter, QRectF(kSumsLeft, top, sumWidth, kCellHeight),
              QString::fromStdString(sums.rows[row]));
  }
  PaintLine(painter, QRectF(kSumsLeft, 0, sumWidth, kLineHeight),
            QString::fromStdString(sums.diagonals[0]));
  PaintLine(painter, QRectF(kSumsLeft, kSumsTop, sumWidth, kLineHeight),
            QString::fromStdString(sums.diagonals[1]));
}

}  // namespace

void PaintGridWithSums(QPainter& painter, const QRectF& target, const GridValues& grid) {
  const double scale =
      std::min(target.width() / kGridBox.width(), target.height() / kGridBox.height());
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(ReportFace::kHeading, kTextPixels));
  const double titleWidth = grid.hasSums ? kSumsLeft : kGridBox.width();
  PaintLine(painter, QRectF(0, 0, titleWidth, kLineHeight), QString::fromStdString(grid.title));
  PaintCells(painter);
  PaintMarks(painter, grid);
  if (grid.hasSums) PaintSums(painter, grid.sums);
  painter.restore();
}

QByteArray GridSvg(const GridValues& grid) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(kGridBox.toSize());
  generator.setViewBox(QRectF(QPointF(0, 0), kGridBox));
  generator.setTitle(SvgTitle(QString::fromStdString(grid.title)));
  QPainter painter(&generator);
  PaintGridWithSums(painter, QRectF(QPointF(0, 0), kGridBox), grid);
  painter.end();
  return bytes;
}

}  // namespace numchart
