#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class QPdfWriter;

namespace numchart {

// A4 portrait without margins: the printable area is the whole sheet.
QPageLayout WholeA4Sheet();

// The PDF document paint draws on a writer made as every PDF of the program is: creator
// "numchart", the title, the resolution and the page layout. Nothing when paint fails.
std::optional<QByteArray> PdfDocument(const QString& title, const QPageLayout& layout,
                                      int resolution,
                                      const std::function<bool(QPdfWriter&)>& paint);

}  // namespace numchart
