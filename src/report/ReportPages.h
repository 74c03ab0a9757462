#pragma once

#include <QPagedPaintDevice>
#include <QRect>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "texts/TextMatching.h"

class QPainter;

namespace numchart {

// The practitioner's lines at the head of a report's first page (name, contact), UTF-8.
struct ReportHeader {
  std::vector<std::string> lines;
};

inline constexpr std::size_t kMostHeaderLines = 3;

// Paints one of the pages a report leads with, numbered from 0, into the body of the page.
using LeadingPagePainter = std::function<void(QPainter& painter, const QRect& body, int page)>;

// What a report puts on its pages: its own pages first (the chart, the comparison's sheets),
// then "Vyklad" with the interpretations (none: no such pages).
struct ReportContent {
  int leadingPages = 0;
  LeadingPagePainter paintLeadingPage;
  std::span<const Interpretation> interpretations;
  const ReportHeader& header;
};

// The one page frame of the client report and of the comparison, on the device's page size
// with the report's margins and a band at the foot: the practitioner's header at the top of
// the first page (the first leading page's body starts under it), the leading pages, the
// interpretations laid out page after page, and every page numbered "strana N z M". False
// when Qt cannot paint on the device.
bool PaintReportPages(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace numchart
