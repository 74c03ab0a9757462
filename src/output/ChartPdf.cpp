#include "output/ChartPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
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

QByteArray ChartPdf(ChartCalls calls, const std::string& challenges) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("numchart"));
    writer.setTitle(ChartTitleLine(calls));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(kPdfResolution);
    // The page itself is the printable area, so page width and height are the paper's.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const QRect chartRect = PrintedChartRect(QSize(writer.width(), writer.height()));
    PaintVectorChart(painter, chartRect, calls);
    DrawChallenges(painter, chartRect, challenges);
  }
  return bytes;
}

}  // namespace numchart
