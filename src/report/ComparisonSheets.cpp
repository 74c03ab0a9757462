/*
 * Draws a comparison of two charts on two sheets of fixed logical size and sends them to every
 * output. PaintComparisonSheet scales one sheet into a target rectangle and draws the value sheet
 * for 0 or the grid sheet for any other number. PaintComparison gives it to PaintReportPages for
 * printers and PDFs, while SvgOf and PictureOf stack both sheets one under the other on a single
 * SVG or image. ComparisonBytes chooses among these by format, and every title comes from TitleOf,
 * which writes "(bez údajov)" when a person's title line is empty.
 */
#include "report/ComparisonSheets.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <span>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "comparison/CombinedGrid.h"
#include "output/ChartPdf.h"
#include "output/JpegWriter.h"
#include "output/PdfDocument.h"
#include "output/PngWriter.h"
#include "report/GridDrawing.h"
#include "report/ReportPages.h"
#include "report/SheetPainting.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

constexpr double kPadding = 40;
// Sheet units of 1/96 inch: 794 - 2 × 40 = 714 for the content.
constexpr double kContentWidth = kComparisonSheetSize.width() - 2 * kPadding;
constexpr double kSectionPixels = 22;
constexpr double kTitlePixels = 14;
constexpr double kTitleLine = 20;
constexpr double kMostRowHeight = 20;
constexpr double kGridGap = 5;
constexpr double kGridHeight = 184;
constexpr int kPictureScale = 2;  // the PNG and the JPEG, sharp on a screen of ratio 2
const QString kWithoutTitle = QStringLiteral("(bez údajov)");

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString TitleOf(const ChartDocument& person) {
  const std::string title = TitleLine(person);
  return title.empty() ? kWithoutTitle : Utf8(title);
}

// The section's heading, then "1. <title>" and "2. <title>"; the y under them.
double PaintHeading(QPainter& painter, const QString& heading, const ComparedCharts& charts) {
  // The heading box is 1.4 × 22 = 30.8 high, but the next line starts 1.6 × 22 = 35.2 lower. With
  // two persons the y returned is 40 + 35.2 + 2 × 20 + 10 = 125.2.
  double top = kPadding;
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(ReportFace::kSection, kSectionPixels));
  PaintLine(painter, QRectF(kPadding, top, kContentWidth, kSectionPixels * 1.4), heading);
  top += kSectionPixels * 1.6;
  painter.setFont(SheetFont(ReportFace::kSmall, kTitlePixels));
  for (std::size_t person = 0; person < charts.persons.size(); ++person) {
    PaintLine(painter, QRectF(kPadding, top, kContentWidth, kTitleLine),
              QStringLiteral("%1. %2").arg(person + 1).arg(TitleOf(charts.persons[person])));
    top += kTitleLine;
  }
  return top + kTitleLine / 2;
}

SheetTable ValueTable(const Comparison& comparison) {
  // The six widths add up to 714, the content width. A row that is the same for both persons is
  // shaded and marked "="; a missing sum or difference stays empty.
  SheetTable table{{228, 150, 150, 64, 64, 58},
                   {QStringLiteral("Hodnota"), QStringLiteral("1."), QStringLiteral("2."),
                    QStringLiteral("Súčet"), QStringLiteral("Rozdiel"), QStringLiteral("Zhoda")},
                   {},
                   {}};
  for (const ComparedRow& row : comparison.rows) {
    table.rows.push_back({Utf8(TextKeyCaption(row.key, Wording::kDocument)), Utf8(row.values[0]),
                          Utf8(row.values[1]), Utf8(row.sum.value_or("")),
                          Utf8(row.difference.value_or("")),
                          row.same ? QStringLiteral("=") : QString()});
    table.shaded.push_back(row.same);
  }
  return table;
}

void PaintValueSheet(QPainter& painter, const ComparedCharts& charts) {
  const double top = PaintHeading(painter, QStringLiteral("Porovnanie"), charts);
  const SheetTable table = ValueTable(charts.comparison);
  // The room under the heading is shared by the rows and the header row, capped at 20. With a top
  // of 125.2 and 60 rows, 957.8 / 61 ≈ 15.7; with 40 rows, 23.4 is cut to 20.
  const double room = kComparisonSheetSize.height() - kPadding - top;
  const double rowHeight =
      std::min(kMostRowHeight, room / static_cast<double>(table.rows.size() + 1));
  PaintSheetTable(painter, {kPadding, top}, table, rowHeight);
}

// The person's full grid (the chart's second), titled for the comparison; an empty one when
// the chart does not show it.
GridValues PersonsFullGrid(const ChartDocument& person, int number) {
  // The full grid is found by the second of the digit grids' titles. Without it a default grid is
  // drawn, empty, under the new title.
  const auto full =
      std::find_if(person.values.grids.begin(), person.values.grids.end(),
                   [](const GridValues& grid) { return grid.title == kDigitGrids.titles[1]; });
  GridValues grid = full != person.values.grids.end() ? *full : GridValues{};
  grid.title = "Mriežka " + std::to_string(number) + ". osoby";
  return grid;
}

SheetTable ForecastTable(const Comparison& comparison) {
  // Seven widths, again 714 in all; the captions and each year's numbers fill the columns in
  // order.
  SheetTable table{{74, 80, 80, 120, 120, 120, 120}, {}, {}, {}};
  for (const std::string& caption : ComparedForecastCaptions(Wording::kDocument))
    table.header.push_back(Utf8(caption));
  for (const ComparedYear& year : comparison.forecast) {
    std::vector<QString>& row = table.rows.emplace_back();
    for (const std::int32_t number : ComparedForecastNumbers(year)) {
      row.push_back(QString::number(number));
    }
  }
  return table;
}

void PaintGridSheet(QPainter& painter, const ComparedCharts& charts) {
  double top = PaintHeading(painter, Utf8(std::string(kGridsName.heading)), charts);
  const std::array<GridValues, 3> grids{PersonsFullGrid(charts.persons[0], 1),
                                        PersonsFullGrid(charts.persons[1], 2),
                                        HeadedForDocuments(charts.comparison.combinedGrid)};
  // (714 - 2 × 5) / 3 ≈ 234.7 a grid, against its own box of 232 by 184, so PaintGridWithSums
  // scales it by the height, at 1.
  const double width = (kContentWidth - 2 * kGridGap) / 3;
  for (std::size_t grid = 0; grid < grids.size(); ++grid) {
    const QRectF box(kPadding + static_cast<double>(grid) * (width + kGridGap), top, width,
                     kGridHeight);
    PaintGridWithSums(painter, box, grids[grid]);
  }
  // The forecast's heading begins a line's height under the grids.
  top += kGridHeight + kTitleLine;
  painter.setFont(SheetFont(ReportFace::kSection, kSectionPixels));
  PaintLine(painter, QRectF(kPadding, top, kContentWidth, kSectionPixels * 1.4),
            Utf8(std::string(kForecastTitle.heading)));
  top += kSectionPixels * 1.6;
  // The forecast rows are drawn at the full 20, with no shrinking to the room as on the value
  // sheet.
  PaintSheetTable(painter, {kPadding, top}, ForecastTable(charts.comparison), kMostRowHeight);
}

QByteArray PdfOf(const ComparedCharts& charts, bool withPairTexts, const ReportHeader& header) {
  return PdfDocument(ComparisonTitle(charts), WholeA4Sheet(), kPdfResolution,
                     [&](QPdfWriter& writer) {
                       return PaintComparison(writer, charts, withPairTexts, header);
                     })
      .value_or(QByteArray());
}

QByteArray SvgOf(const ComparedCharts& charts) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // 794 by 2 × 1123 = 2246. The view box equals the size, so the sheets' units map one to one.
  const QSize size(kComparisonSheetSize.width(), kComparisonSheetSize.height() * kComparisonSheets);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(SvgTitle(ComparisonTitle(charts)));
  QPainter painter(&generator);
  for (int sheet = 0; sheet < kComparisonSheets; ++sheet) {
    PaintComparisonSheet(painter,
                         QRectF(0, sheet * kComparisonSheetSize.height(),
                                kComparisonSheetSize.width(), kComparisonSheetSize.height()),
                         charts, sheet);
  }
  painter.end();
  return bytes;
}

QImage PictureOf(const ComparedCharts& charts) {
  // 1588 by 4492 pixels. The fill gives the image a white ground, since RGB32 starts with no set
  // content.
  QImage picture(kComparisonSheetSize.width() * kPictureScale,
                 kComparisonSheetSize.height() * kComparisonSheets * kPictureScale,
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The doubled sheet makes PaintComparisonSheet scale by 2, so the drawing code is the same as
  // for the SVG.
  const QSizeF sheet = QSizeF(kComparisonSheetSize) * kPictureScale;
  for (int index = 0; index < kComparisonSheets; ++index) {
    PaintComparisonSheet(painter, QRectF(QPointF(0, index * sheet.height()), sheet), charts, index);
  }
  painter.end();
  return picture;
}

}  // namespace

QString ComparisonTitle(const ComparedCharts& charts) {
  return TitleOf(charts.persons[0]) + QStringLiteral(" / ") + TitleOf(charts.persons[1]);
}

void PaintComparisonSheet(QPainter& painter, const QRectF& target, const ComparedCharts& charts,
                          int sheet) {
  // The smaller ratio keeps the sheet's shape; it sits at the target's top left and is not
  // centred. save and restore keep this transform from reaching the next sheet.
  const double scale = std::min(target.width() / kComparisonSheetSize.width(),
                                target.height() / kComparisonSheetSize.height());
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  if (sheet == 0) {
    PaintValueSheet(painter, charts);
  } else {
    PaintGridSheet(painter, charts);
  }
  painter.restore();
}

bool PaintComparison(QPagedPaintDevice& device, const ComparedCharts& charts, bool withPairTexts,
                     const ReportHeader& header) {
  // Without pair texts the span is empty, so no "Vyklad" pages follow the sheets.
  const std::span<const Interpretation> pairTexts =
      withPairTexts ? std::span<const Interpretation>(charts.comparison.interpretations)
                    : std::span<const Interpretation>();
  return PaintReportPages(device, {kComparisonSheets,
                                   [&charts](QPainter& painter, const QRect& body, int sheet) {
                                     PaintComparisonSheet(painter, body, charts, sheet);
                                   },
                                   pairTexts, header});
}

// The plain PDF has no pair texts and an empty header.
QByteArray ComparisonPdf(const ComparedCharts& charts) { return PdfOf(charts, false, {}); }

QByteArray ComparisonReportPdf(const ComparedCharts& charts, const ReportHeader& header) {
  return PdfOf(charts, true, header);
}

QByteArray ComparisonBytes(const ComparedCharts& charts, ChartFormat format) {
  switch (format) {
    case ChartFormat::kJpeg: {
      // The JPEG's bytes are copied out of the vector into the array.
      const std::vector<unsigned char> bytes = EncodeJpeg(PictureOf(charts));
      return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
    }
    case ChartFormat::kPng:
      return EncodePng(PictureOf(charts));
    case ChartFormat::kPdf:
      return ComparisonPdf(charts);
    case ChartFormat::kSvg:
      return SvgOf(charts);
  }
  // Reached only for a value outside the listed formats, which gets an empty array.
  return {};
}

}  // namespace numchart
