#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "document/DocumentOfRun.h"
#include "report/ComparisonSheets.h"
#include "report/GridDrawing.h"
#include "support/PdfText.h"
#include "support/WorkedExampleRun.h"

namespace numchart {
namespace {

struct DrawnText {
  QString text;
  QString fill;
};

// Every text element of an SVG drawing with its fill; fails the test when it is not XML.
std::vector<DrawnText> TextsOf(const QByteArray& svg) {
  std::vector<DrawnText> texts;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text") {
      const QString fill = reader.attributes().value("fill").toString();
      texts.push_back({reader.readElementText(), fill});
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return texts;
}

std::vector<QString> WithFill(const std::vector<DrawnText>& texts, const QString& fill) {
  std::vector<QString> found;
  for (const DrawnText& text : texts) {
    if (text.fill == fill) found.push_back(text.text);
  }
  return found;
}

GridValues GridOfThreeOnes() {
  GridValues grid;
  grid.title = "Mriezka <1> & \"2\"";
  grid.cells[0] = {"1", "1", "1", "0"};  // three copies of 1 and a zero mark
  grid.cells[4] = {"5"};
  grid.red[0] = 2;
  grid.hasSums = true;
  grid.sums = {{"3", "5", ""}, {"", "5", "3"}, {"6", "5"}};
  return grid;
}

TEST(GridSvgTest, DrawsTheMarksTheLastCopiesRedAndTheSumsAsText) {
  const std::vector<DrawnText> texts = TextsOf(GridSvg(GridOfThreeOnes()));
  // The last two copies of 1 red; the first copy, the zero mark, the 5 and the sums black.
  EXPECT_EQ(WithFill(texts, "#ff0000"), (std::vector<QString>{"1", "1"}));
  const std::vector<QString> black = WithFill(texts, "#000000");
  for (const char* expected : {"1", "0", "5", "3", "6"}) {
    EXPECT_NE(std::find(black.begin(), black.end(), QString(expected)), black.end()) << expected;
  }
}

TEST(GridSvgTest, KeepsATitleWithMarkupAsItsText) {
  const std::vector<DrawnText> texts = TextsOf(GridSvg(GridOfThreeOnes()));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, QString("Mriezka <1> & \"2\""));
}

TEST(GridSvgTest, AGridWithoutSumsDrawsNoSums) {
  GridValues grid = GridOfThreeOnes();
  grid.hasSums = false;
  const std::vector<DrawnText> texts = TextsOf(GridSvg(grid));
  EXPECT_EQ(texts.size(), 1u + 4u + 1u);  // the title, the 1s and the zero mark, the 5
}

// The worked example compared with itself, with pair texts long enough for pages of their own;
// each test writes the PDF it reads.
class ComparisonPagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const testing::WorkedExampleRun run;
    const ChartDocument person =
        DocumentOfRun({}, run.result, run.frontEnd.Calls(), {}, TextLibrary{});
    charts_ = new ComparedCharts(CompareCharts(person, person, TextLibrary{}));
    for (int pair = 1; pair <= kPairTexts; ++pair) {
      const std::string value = std::to_string(pair) + "-" + std::to_string(pair);
      charts_->comparison.interpretations.push_back({"pair_personal_number", value, value,
                                                     "Dvojica " + value, Paragraph(pair),
                                                     TextSource::kOwn, std::nullopt});
    }
  }
  static void TearDownTestSuite() { delete charts_; }

  // Words enough to fill most of a page: "slovo1_1 slovo1_2 ...", the last "koniec<pair>".
  static std::string Paragraph(int pair) {
    std::string text;
    for (int word = 1; word <= 400; ++word) {
      text += "slovo" + std::to_string(pair) + "_" + std::to_string(word) + " ";
    }
    return text + "koniec" + std::to_string(pair) + ".";
  }

  static std::vector<std::string> PagesOf(const QByteArray& pdf) {
    EXPECT_FALSE(pdf.isEmpty());
    testing::WriteTestFile("porovnanie.pdf", pdf.toStdString());
    return testing::PdfPages("porovnanie.pdf");
  }

  static constexpr int kPairTexts = 4;
  static inline ComparedCharts* charts_ = nullptr;
};

// Every page says which it is of how many, the last page too; the pair texts follow the
// sheets whole, the last one's end on the last page.
TEST_F(ComparisonPagesTest, EveryPageOfTheSheetsAndTheirTextsIsNumbered) {
  const struct {
    const char* what;
    QByteArray pdf;
    bool withTexts;
  } cases[] = {
      {"the sheets", ComparisonPdf(*charts_), false},
      {"the sheets and the pair texts", ComparisonReportPdf(*charts_, {{"Mgr. Eva Mala"}}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> pages = PagesOf(c.pdf);
    if (c.withTexts) {
      ASSERT_GT(pages.size(), static_cast<std::size_t>(kComparisonSheets) + 1);
      const std::string last = testing::Flattened(pages.back());
      EXPECT_NE(last.find("koniec" + std::to_string(kPairTexts) + "."), std::string::npos);
    } else {
      ASSERT_EQ(pages.size(), static_cast<std::size_t>(kComparisonSheets));
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string number =
          "strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size());
      const std::vector<std::string> lines = testing::NonEmptyLines(pages[i]);
      EXPECT_NE(std::find(lines.begin(), lines.end(), number), lines.end())
          << "page " << i + 1 << ":\n"
          << pages[i];
    }
  }
}

}  // namespace
}  // namespace numchart
