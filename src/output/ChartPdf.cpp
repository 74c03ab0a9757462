/*
 * Prints a chart into a PDF. The chart page is painted from its drawing calls, then the challenge
 * label and the forecast table are written line by line under it. PrintedChartPdf paints inside
 * the callback of PdfDocument. ChartPdf fixes an A4 sheet and the resolution, and turns a failure
 * into empty bytes.
 */
#include "output/ChartPdf.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "chart/ValueRows.h"
#include "output/ForecastTable.h"
#include "output/PdfDocument.h"
#include "output/PrintedPage.h"
#include "painting/Background.h"
#include "painting/ChartFont.h"

namespace numchart {
namespace {

// The text size for a chart kChartHeight pixels high; it is scaled to the printed chart's height.
constexpr int kChartFontPixels = 12;

// The texts under the chart: the challenges, then after an empty line the forecast's table.
std::vector<std::string> LinesUnderChart(const std::string& challenges,
                                         std::span<const ForecastYear> forecast, Wording wording) {
  std::vector<std::string> lines;
  if (!challenges.empty()) lines.push_back(ChallengesLabel(challenges, wording));
  const std::vector<std::string> table = ForecastTableLines(forecast, wording);
  // The empty line is added only when both the challenges and the table are present.
  if (!table.empty() && !lines.empty()) lines.emplace_back();
  lines.insert(lines.end(), table.begin(), table.end());
  return lines;
}

}  // namespace

void DrawTextsUnderChart(QPainter& painter, const QRect& chartRect, const std::string& challenges,
                         std::span<const ForecastYear> forecast, Wording wording) {
  QFont font = ChartFont();
  // A chart printed 2*kChartHeight pixels high gets 24-pixel text; integer division truncates any
  // fraction.
  font.setPixelSize(kChartFontPixels * chartRect.height() / kChartHeight);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Measured against the painter's device, so the line height matches the PDF's resolution.
  const int lineHeight = QFontMetrics(font, painter.device()).height();
  // bottom() is the last row inside the rectangle, so +1 is the first row below it; the text
  // starts half a line further down.
  int top = chartRect.bottom() + 1 + lineHeight / 2;
  for (const std::string& line : LinesUnderChart(challenges, forecast, wording)) {
    const QRect textRect(chartRect.left(), top, chartRect.width(), lineHeight);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(line));
    top += lineHeight;
  }
}

std::optional<QByteArray> PrintedChartPdf(ChartCalls calls, const QPageLayout& layout,
                                          int resolution, const std::string& challenges,
                                          std::span<const ForecastYear> forecast) {
  return PdfDocument(QString::fromStdString(ChartTitleLine(calls)), layout, resolution,
                     [&](QPdfWriter& writer) {
                       QPainter painter;
                       // If the painter cannot begin on the writer, the callback returns false.
                       if (!painter.begin(&writer)) return false;
                       const QRect chartRect = PaintChartPage(painter, writer, calls);
                       // The texts are drawn after the page, below the rectangle the chart
                       // actually took.
                       DrawTextsUnderChart(painter, chartRect, challenges, forecast);
                       // end() reports whether the painting finished.
                       return painter.end();
                     });
}

QByteArray ChartPdf(ChartCalls calls, const std::string& challenges,
                    std::span<const ForecastYear> forecast) {
  // A failed document becomes empty bytes, which WriteBytes in the file writer refuses with a
  // FileError.
  return PrintedChartPdf(calls, WholeA4Sheet(), kPdfResolution, challenges, forecast)
      .value_or(QByteArray());
}

}  // namespace numchart
