/*
 * Tests the page frame on its own: FramedPages builds a ReportContent whose callback writes
 * "Vlastna strana <page>" at the top of each leading page's body, adds the interpretations and
 * header, has PaintReportPages paint it into an A4 PDF, writes that to frame.pdf and reads back
 * each page's text. The tests then check the order (header, leading pages counted from 0, then the
 * texts) and the "strana i z n" number on every page.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "output/ChartPdf.h"
#include "output/PdfDocument.h"
#include "report/ReportFonts.h"
#include "report/ReportPages.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"

// The page frame that the client report and the comparison share, with leading pages of its
// own: each names itself at the top of the body it is given.

namespace numchart {
namespace {

std::vector<std::string> FramedPages(int leadingPages,
                                     const std::vector<Interpretation>& interpretations,
                                     const ReportHeader& header) {
  const ReportContent content{leadingPages,
                              [](QPainter& painter, const QRect& body, int page) {
                                painter.setFont(ReportFont(ReportFace::kText));
                                painter.drawText(body, Qt::AlignLeft | Qt::AlignTop,
                                                 QStringLiteral("Vlastna strana %1").arg(page));
                              },
                              interpretations, header};
  const auto pdf =
      PdfDocument(QStringLiteral("ramec"), WholeA4Sheet(), kPdfResolution,
                  [&](QPdfWriter& writer) { return PaintReportPages(writer, content); });
  EXPECT_TRUE(pdf.has_value());
  // When no PDF comes back, an empty file is still written, so the test reads it and fails on its
  // page counts rather than stopping here.
  testing::WriteTestFile("frame.pdf", pdf.value_or(QByteArray()).toStdString());
  return testing::PdfPages("frame.pdf");
}

TEST(ReportPagesTest, HeaderOnTheFirstPageLeadingPagesThenTextsAllNumbered) {
  const std::vector<Interpretation> texts{
      {"personal_number", "7", "7", "Nadpis", "Text vykladu.", TextSource::kDefault, std::nullopt}};
  const std::vector<std::string> pages = FramedPages(2, texts, {{"Mgr. Eva Mala"}});
  // Two leading pages plus one page for the single short text.
  ASSERT_EQ(pages.size(), 3u);
  // The header stands only on the first page, above leading page 0's own line.
  EXPECT_TRUE(testing::Flattened(pages[0]).starts_with("Mgr. Eva Mala Vlastna strana 0"))
      << pages[0];
  EXPECT_TRUE(testing::Flattened(pages[1]).starts_with("Vlastna strana 1")) << pages[1];
  EXPECT_TRUE(testing::Flattened(pages[2]).starts_with("Výklad")) << pages[2];
  EXPECT_NE(pages[2].find("Text vykladu."), std::string::npos) << pages[2];
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(pages[i].find("strana " + std::to_string(i + 1) + " z 3"), std::string::npos)
        << pages[i];
  }
}

TEST(ReportPagesTest, WithoutTextsOnlyTheLeadingPages) {
  const std::vector<std::string> pages = FramedPages(2, {}, {});
  ASSERT_EQ(pages.size(), 2u);
  // With no header and no texts, page 0's flattened text is its own line followed directly by its
  // page number.
  EXPECT_TRUE(testing::Flattened(pages[0]).starts_with("Vlastna strana 0 strana 1 z 2"))
      << pages[0];
}

}  // namespace
}  // namespace numchart
