// The chart's values and forecast as the result page writes them: in the chart's order, with
// the chart's captions, the grids laid out as drawn, every text escaped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/ValuesHtml.h"

namespace numchart {
namespace {

// Index i holds the cell of number i + 1, so cells[8] is the cell of 9, and red[8] = 2 is written
// after its values as "(2 cervene)".
GridValues GridWithSums() {
  GridValues grid;
  grid.title = "1. mriezka";
  grid.cells[0] = {"1", "1"};
  grid.cells[2] = {"3"};
  grid.cells[6] = {"7", "0"};
  grid.cells[8] = {"9", "9", "9"};
  grid.red[8] = 2;
  grid.hasSums = true;
  // The sums come in three groups. The test reads the first and third of the first group as 1-2-3
  // and 7-8-9, those of the second as 3-6-9 and 1-4-7, and the last group as 1-5-9 and 3-5-7.
  grid.sums = {{"5", "0", "7"}, {"3(30)", "0", "9"}, {"1(10)", "6"}};
  return grid;
}

ChartValues Values() {
  ChartValues values;
  values.rows = {{"title", "7.3.1968 - JAN NOVAK (KRAL)"},
                 {"personal_number", "7-Skusenost"},
                 {"self_realisation", "4"},
                 {"self_realisation_birth_surname", "8"},
                 {"growth_tarot", "12-Obeseny"}};
  values.lifeCycles = {"1(10) 0-27", "2 28-36"};
  // The first text is written as "Zaklad mesiaca" and pinnacles[3] as "4. vrchol".
  values.triangle = {"3", "7", "6", {"1(10)", "4", "5", "9"}};
  values.grids = {GridWithSums()};
  return values;
}

// The position of each text in the page, which must hold them all in this order.
void ExpectInOrder(const std::string& html, const std::vector<std::string>& texts) {
  // Each search starts just past the previous match, so a text that appears only earlier in the
  // page fails; ASSERT_NE ends the loop at the first miss.
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t at = html.find(text, from);
    ASSERT_NE(at, std::string::npos) << "\"" << text << "\" missing after " << from << "\n" << html;
    from = at + text.size();
  }
}

TEST(ValuesHtmlTest, RowsCyclesTriangleAndGridsInTheChartsOrder) {
  ExpectInOrder(
      ValuesSection(Values()),
      {"<dt>Udaje narodenia:</dt><dd>7.3.1968 - JAN NOVAK (KRAL)</dd>",
       "<dt>Osobnostne cislo:</dt><dd>7-Skusenost</dd>", "<dt>Cislo sebarealizacie:</dt><dd>4</dd>",
       "<dt>Cislo sebarealizacie sl.:</dt><dd>8</dd>", "<dt>Tarot rastu:</dt><dd>12-Obeseny</dd>",
       "Devatrocne zivotne cykly", "<li>1(10) 0-27</li>", "<li>2 28-36</li>",
       "<dt>Zaklad mesiaca:</dt><dd>3</dd>", "<dt>4. vrchol:</dt><dd>9</dd>",
       "<caption>1. mriezka</caption>"});
}

// The cells of 3, 6, 9 on top and of 1, 4, 7 at the bottom, as the chart stands them; then
// the sums, each named by its line.
TEST(ValuesHtmlTest, GridIsLaidOutAsOnTheChart) {
  // The rows read across the numbers 3-6-9, then 2-5-8 (all empty here), then 1-4-7. A cell's
  // values are joined by blanks, and its red count follows them.
  ExpectInOrder(
      ValuesSection(Values()),
      {"<tr><td>3</td><td></td><td>9 9 9 <span class=\"red\">(2 cervene)</span></td></tr>",
       "<tr><td></td><td></td><td></td></tr>", "<tr><td>1 1</td><td></td><td>7 0</td></tr>",
       "<dt>1-2-3:</dt><dd>5</dd>", "<dt>7-8-9:</dt><dd>7</dd>", "<dt>3-6-9:</dt><dd>3(30)</dd>",
       "<dt>1-4-7:</dt><dd>9</dd>", "<dt>1-5-9:</dt><dd>1(10)</dd>", "<dt>3-5-7:</dt><dd>6</dd>"});
  // With hasSums off, the sums still sit in the grid but none is written, while the cells are.
  GridValues plain = GridWithSums();
  plain.hasSums = false;
  ChartValues values;
  values.grids = {plain};
  const std::string html = ValuesSection(values);
  EXPECT_EQ(html.find("1-2-3"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td>1 1</td><td></td><td>7 0</td></tr>"), std::string::npos) << html;
}

TEST(ValuesHtmlTest, WhatTheChartDoesNotShowIsLeftOut) {
  // An empty chart and an empty forecast give no markup at all, not even an empty heading.
  EXPECT_EQ(ValuesSection(ChartValues()), "");
  EXPECT_EQ(ForecastTable({}), "");
  ChartValues values;
  // Only the fourth pinnacle is set, so the triangle's other lines, the month base among them, are
  // left out.
  values.triangle.pinnacles[3] = "9";
  const std::string html = ValuesSection(values);
  EXPECT_NE(html.find("<dt>4. vrchol:</dt><dd>9</dd>"), std::string::npos);
  EXPECT_EQ(html.find("Zaklad"), std::string::npos) << html;
}

TEST(ValuesHtmlTest, ForecastHasAYearARowAndADashBeforeTheFirstPeriod) {
  // A row puts the fourth field first, then the second and third: {2025, 3, 12, 57, 3, "5"} gives
  // 57, 3, 12, 3, 5. An absent fifth or sixth field is written as "-".
  const std::vector<ForecastYear> forecast = {
      {2025, 3, 12, 57, 3, "5"},
      {2026, 4, 13, 58, std::nullopt, std::nullopt},
  };
  ExpectInOrder(ForecastTable(forecast),
                {"<th scope=\"col\">Rok</th>", "<th scope=\"col\">Vrchol</th>",
                 "<tr><th scope=\"row\">2025</th><td>57</td><td>3</td><td>12</td><td>3</td>"
                 "<td>5</td></tr>",
                 "<tr><th scope=\"row\">2026</th><td>58</td><td>4</td><td>13</td><td>-</td>"
                 "<td>-</td></tr>"});
}

// Values are the run's texts, which hold what was typed: no text makes markup.
TEST(ValuesHtmlTest, EveryTextIsEscaped) {
  // The text closes a quoted attribute and opens a tag; both functions must turn its quotes and
  // angle brackets into entities.
  const std::string hostile = "a\" onfocus=\"alert(1)<b>x</b>";
  ChartValues values = Values();
  for (RowValue& row : values.rows) row.text = hostile;
  values.lifeCycles = {hostile};
  values.triangle = {hostile, hostile, hostile, {hostile, hostile, hostile, hostile}};
  GridValues& grid = values.grids[0];
  grid.title = hostile;
  grid.cells[4] = {hostile};
  grid.sums = {{hostile, hostile, hostile}, {hostile, hostile, hostile}, {hostile, hostile}};
  const std::vector<ForecastYear> forecast = {{2025, 3, 12, 57, 3, hostile}};
  for (const std::string& html : {ValuesSection(values), ForecastTable(forecast)}) {
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("onfocus=\""), std::string::npos) << html;
    EXPECT_NE(html.find("a&quot; onfocus=&quot;alert(1)&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
  }
}

}  // namespace
}  // namespace numchart
