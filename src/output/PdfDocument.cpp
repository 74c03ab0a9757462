/*
 * Builds a PDF in memory: a QPdfWriter writes into a buffer over a byte array, is set up with
 * creator, title, resolution and page layout, and is then handed to the caller's painting
 * function.
 */
#include "output/PdfDocument.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace numchart {

QPageLayout WholeA4Sheet() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

std::optional<QByteArray> PdfDocument(const QString& title, const QPageLayout& layout,
                                      int resolution,
                                      const std::function<bool(QPdfWriter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("numchart"));
  writer.setTitle(title);
  writer.setResolution(resolution);
  writer.setPageLayout(layout);
  // When painting fails, whatever was already written is dropped.
  if (!paint(writer)) return std::nullopt;
  return bytes;
}

}  // namespace numchart
