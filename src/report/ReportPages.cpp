#include "report/ReportPages.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "report/ReportDocument.h"
#include "report/ReportFonts.h"

namespace numchart {
namespace {

constexpr double kMarginMillimetres = 18;
// The band at the page's foot that holds the page number.
constexpr double kFooterMillimetres = 10;

int DevicePixels(double millimetres, const QPaintDevice& device) {
  return qRound(millimetres / 25.4 * device.logicalDpiY());
}

// The printable area of the device after setting the report's margins, in the painter's
// coordinates, split into the body and the footer band.
struct PageAreas {
  QRect body;
  QRect footer;
};

PageAreas SetReportMargins(QPagedPaintDevice& device) {
  const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                          kMarginMillimetres);
  device.setPageMargins(margins, QPageLayout::Millimeter);
  const QRect printable(QPoint(0, 0),
                        device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  const int footer = DevicePixels(kFooterMillimetres, device);
  return {printable.adjusted(0, 0, 0, -footer),
          QRect(0, printable.bottom() + 1 - footer, printable.width(), footer)};
}

// The practitioner's lines from the top of the body down, each cut to the body's width;
// where the next part starts, an empty line below them.
int PaintReportHeader(QPainter& painter, const QRect& body, std::span<const std::string> lines) {
  if (lines.empty()) return body.top();
  const QFont font = ReportFont(ReportFace::kSmall);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  int top = body.top();
  for (const std::string& line : lines) {
    const QString shown = metrics.elidedText(Drawable(QString::fromStdString(line), font),
                                             Qt::ElideRight, body.width());
    painter.drawText(QRect(body.left(), top, body.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, shown);
    top += metrics.lineSpacing();
  }
  return top + metrics.lineSpacing();
}

// The document's page, numbered from 0, into the body: line by line, each line the layout put on
// the page (the layout puts every line wholly on one page). QTextLayout::draw would also paint,
// clipped away but present in the PDF's text, the line above its clip.
void PaintDocumentPage(QPainter& painter, QTextDocument& document, const QRect& body, int page) {
  const double pageTop = page * document.pageSize().height();
  const double pageBottom = pageTop + document.pageSize().height();
  const QPointF offset = QPointF(body.topLeft()) - QPointF(0, pageTop);
  painter.setPen(Qt::black);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = layout->position().y() + line.y();
      if (top >= pageTop && top < pageBottom) line.draw(&painter, layout->position() + offset);
    }
  }
}

void PaintPageNumber(QPainter& painter, const QRect& footer, int page, int pages) {
  painter.setFont(ReportFont(ReportFace::kSmall));
  painter.setPen(Qt::black);
  painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("strana %1 z %2").arg(page).arg(pages));
}

}  // namespace

bool PaintReportPages(QPagedPaintDevice& device, const ReportContent& content) {
  const PageAreas areas = SetReportMargins(device);
  std::unique_ptr<QTextDocument> texts;
  if (!content.interpretations.empty()) {
    texts = InterpretationsDocument(content.interpretations, device, areas.body.size());
  }
  const int pages = content.leadingPages + (texts ? texts->pageCount() : 0);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) return false;
    QRect body = areas.body;
    if (page == 0) body.setTop(PaintReportHeader(painter, areas.body, content.header.lines));
    if (page < content.leadingPages) {
      content.paintLeadingPage(painter, body, page);
    } else {
      PaintDocumentPage(painter, *texts, areas.body, page - content.leadingPages);
    }
    PaintPageNumber(painter, areas.footer, page + 1, pages);
  }
  return painter.end();
}

}  // namespace numchart
