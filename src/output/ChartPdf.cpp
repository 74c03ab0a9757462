#include "output/ChartPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "output/PrintedPage.h"
#include "painting/Background.h"
#include "painting/ChartFont.h"

namespace numchart {
namespace {

constexpr int kChartFontPixels = 12;

void DrawChallenges(QPainter& painter, const QRect& chartRect, const std::string& challenges) {
  QFont font = ChartFont();
  font.setPixelSize(kChartFontPixels * chartRect.height() / kChartHeight);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int lineHeight = QFontMetrics(font, painter.device()).height();
  const QRect textRect(chartRect.left(), chartRect.bottom() + 1 + lineHeight / 2, chartRect.width(),
                       lineHeight);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(challenges));
}

}  // namespace

std::optional<QByteArray> PrintedChartPdf(ChartCalls calls, const QPageLayout& layout,
                                          int resolution, const std::string& challenges) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("numchart"));
  writer.setTitle(ChartTitleLine(calls));
  writer.setResolution(resolution);
  writer.setPageLayout(layout);
  QPainter painter;
  if (!painter.begin(&writer)) return std::nullopt;
  const QRect chartRect = PaintChartPage(painter, writer, calls);
  if (!challenges.empty()) DrawChallenges(painter, chartRect, challenges);
  if (!painter.end()) return std::nullopt;
  return bytes;
}

QByteArray ChartPdf(ChartCalls calls, const std::string& challenges) {
  // No margins: the printable area is the whole sheet.
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  return PrintedChartPdf(calls, a4, kPdfResolution, challenges).value_or(QByteArray());
}

}  // namespace numchart
