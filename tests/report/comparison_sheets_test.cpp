#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "report/GridDrawing.h"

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

}  // namespace
}  // namespace numchart
