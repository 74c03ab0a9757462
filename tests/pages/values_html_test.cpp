// The chart's values and forecast as the result page writes them: in the chart's order, each
// named by its heading in written Slovak while the values stay as the chart shows them, the
// grids laid out as drawn, every text escaped.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chart/ValueRows.h"
#include "pages/ComparisonHtml.h"
#include "pages/ValuesHtml.h"
#include "texts/ValueColumns.h"

namespace numchart {
namespace {

GridValues GridWithSums() {
  GridValues grid;
  grid.title = "1. mriezka";
  grid.cells[0] = {"1", "1"};
  grid.cells[2] = {"3"};
  grid.cells[6] = {"7", "0"};
  grid.cells[8] = {"9", "9", "9"};
  grid.red[8] = 2;
  grid.hasSums = true;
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
  values.triangle = {"3", "7", "6", {"1(10)", "4", "5", "9"}};
  values.grids = {GridWithSums()};
  return values;
}

// The position of each text in the page, which must hold them all in this order.
void ExpectInOrder(const std::string& html, const std::vector<std::string>& texts) {
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t at = html.find(text, from);
    ASSERT_NE(at, std::string::npos) << "\"" << text << "\" missing after " << from << "\n" << html;
    from = at + text.size();
  }
}

TEST(ValuesHtmlTest, RowsCyclesTriangleAndGridsInTheChartsOrder) {
  ExpectInOrder(
      ValuesSection(Values(), PageTexts()),
      {"<dt>Údaje narodenia:</dt><dd>7.3.1968 - JAN NOVAK (KRAL)</dd>",
       "<dt>Osobnostné číslo:</dt><dd>7-Skusenost</dd>", "<dt>Číslo sebarealizácie:</dt><dd>4</dd>",
       "<dt>Číslo sebarealizácie za slobodna:</dt><dd>8</dd>",
       "<dt>Tarot rastu:</dt><dd>12-Obeseny</dd>", "<h3>Deväťročné životné cykly</h3>",
       "<li>1(10) 0-27</li>", "<li>2 28-36</li>", "<h3>Vrcholy</h3>",
       "<dt>Základ mesiaca:</dt><dd>3</dd>", "<dt>4. vrchol:</dt><dd>9</dd>", "<h3>Mriežky</h3>",
       "<caption>1. mriežka</caption>"});
}

// The cells of 3, 6, 9 on top and of 1, 4, 7 at the bottom, as the chart stands them; then
// the sums, each named by its line.
TEST(ValuesHtmlTest, GridIsLaidOutAsOnTheChart) {
  ExpectInOrder(
      ValuesSection(Values(), PageTexts()),
      {"<tr><td>3</td><td></td><td>9 9 9 <span class=\"red\">(2 červené)</span></td></tr>",
       "<tr><td></td><td></td><td></td></tr>", "<tr><td>1 1</td><td></td><td>7 0</td></tr>",
       "<dt>1-2-3:</dt><dd>5</dd>", "<dt>7-8-9:</dt><dd>7</dd>", "<dt>3-6-9:</dt><dd>3(30)</dd>",
       "<dt>1-4-7:</dt><dd>9</dd>", "<dt>1-5-9:</dt><dd>1(10)</dd>", "<dt>3-5-7:</dt><dd>6</dd>"});
  GridValues plain = GridWithSums();
  plain.hasSums = false;
  ChartValues values;
  values.grids = {plain};
  const std::string html = ValuesSection(values, PageTexts());
  EXPECT_EQ(html.find("1-2-3"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td>1 1</td><td></td><td>7 0</td></tr>"), std::string::npos) << html;
}

// Every value the chart shows, a grid with a red mark among them.
ChartValues EveryValue() {
  ChartValues values;
  for (const ValueRow& row : kValueRows) values.rows.push_back({row.name.key, "1"});
  values.lifeCycles = {"1"};
  values.triangle = {"3", "7", "6", {"1", "4", "5", "9"}};
  values.challenges = "4,1,3,3";
  for (const Words& title : kGridTitles) {
    GridValues grid;
    grid.title = std::string(title.caption);
    grid.cells[0] = {"1"};
    grid.red[0] = 1;
    values.grids.push_back(grid);
  }
  return values;
}

// The page names each value by its heading (written Slovak), never by the caption the chart
// writes where the two differ: the rows, the triangle, the challenges, the grids' titles, the
// sections and the red marks.
TEST(ValuesHtmlTest, EveryValueIsNamedByItsHeading) {
  const std::string html = ValuesSection(EveryValue(), PageTexts());
  for (const ValueColumn& column : ValueColumns()) {
    if (InsideAGrid(column.part) || column.part == ValuePart::kLifeCycle) continue;
    const bool grid = column.part == ValuePart::kGridTitle;
    const Words& name = grid ? kGridTitles[column.grid - 1] : Words{column.caption, column.heading};
    EXPECT_NE(html.find(grid ? "<caption>" + std::string(name.heading) + "</caption>"
                             : "<dt>" + std::string(name.heading) + ":</dt>"),
              std::string::npos)
        << column.key << "\n"
        << html;
    if (name.caption != name.heading) {
      EXPECT_EQ(html.find(name.caption), std::string::npos) << column.key << "\n" << html;
    }
  }
  for (const ValueName& section : {kLifeCyclesName, kTriangleName, kGridsName}) {
    EXPECT_NE(html.find("<h3>" + std::string(section.heading) + "</h3>"), std::string::npos)
        << section.key;
  }
  EXPECT_NE(html.find("(1 " + std::string(kRedMarksWords.heading) + ")"), std::string::npos);
  EXPECT_EQ(html.find(kRedMarksWords.caption), std::string::npos);
}

// Slovak counts one "rok", two to four "roky", none and five on "rokov".
TEST(ValuesHtmlTest, TheForecastsTitleCountsItsYearsInSlovak) {
  const struct {
    std::size_t years;
    const char* title;
  } cases[] = {{0, "Prognóza na 0 rokov"},  {1, "Prognóza na 1 rok"},   {2, "Prognóza na 2 roky"},
               {4, "Prognóza na 4 roky"},   {5, "Prognóza na 5 rokov"}, {9, "Prognóza na 9 rokov"},
               {21, "Prognóza na 21 rokov"}};
  for (const auto& c : cases) EXPECT_EQ(ForecastTitle(c.years), c.title) << c.years;
}

TEST(ValuesHtmlTest, WhatTheChartDoesNotShowIsLeftOut) {
  EXPECT_EQ(ValuesSection(ChartValues(), PageTexts()), "");
  EXPECT_EQ(ForecastTable({}), "");
  ChartValues values;
  values.triangle.pinnacles[3] = "9";
  const std::string html = ValuesSection(values, PageTexts());
  EXPECT_NE(html.find("<dt>4. vrchol:</dt><dd>9</dd>"), std::string::npos);
  EXPECT_EQ(html.find("Základ"), std::string::npos) << html;
}

TEST(ValuesHtmlTest, ForecastHasAYearARowAndADashBeforeTheFirstPeriod) {
  const std::vector<ForecastYear> forecast = {
      {2025, 3, 12, 57, 3, "5"},
      {2026, 4, 13, 58, std::nullopt, std::nullopt},
  };
  ExpectInOrder(ForecastTable(forecast),
                {"<caption>Prognóza na 2 roky</caption>", "<th scope=\"col\">Rok</th>",
                 "<th scope=\"col\">Vek</th>", "<th scope=\"col\">Ročná vibrácia</th>",
                 "<th scope=\"col\">Tarot rastu</th>", "<th scope=\"col\">Vrchol</th>",
                 "<tr><th scope=\"row\">2025</th><td>57</td><td>3</td><td>12</td><td>3</td>"
                 "<td>5</td></tr>",
                 "<tr><th scope=\"row\">2026</th><td>58</td><td>4</td><td>13</td><td>-</td>"
                 "<td>-</td></tr>"});
}

// Values are the run's texts, which hold what was typed: no text makes markup.
TEST(ValuesHtmlTest, EveryTextIsEscaped) {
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
  for (const std::string& html : {ValuesSection(values, PageTexts()), ForecastTable(forecast)}) {
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("onfocus=\""), std::string::npos) << html;
    EXPECT_NE(html.find("a&quot; onfocus=&quot;alert(1)&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
  }
}

Interpretation ValueText(std::string key, std::string value, std::string title, std::string text,
                         std::optional<std::int32_t> year = std::nullopt) {
  return {std::move(key),       value, value, std::move(title), std::move(text),
          TextSource::kDefault, year};
}

// Each text under its value: the title when it has one, paragraphs as paragraphs (a line
// of blanks parts them too, none is empty), a line break kept; a grid's under the grid, the
// forecast's under its table year by year.
TEST(ValuesHtmlTest, EachTextUnderItsValue) {
  ChartValues values = Values();
  values.challenges = "4,1,3,3";
  const std::vector<Interpretation> texts{
      ValueText("personal_number", "7-Skusenost", "Skusenost",
                "\nPrvy odsek.\n \t\n\nDruhy\nriadok.\n\n"),
      ValueText("life_cycles_2", "2 28-36", "", "Cyklus dvojky."),
      ValueText("pinnacles_4", "9", "Vrchol", "Vrchol devat."),
      ValueText("challenges", "4,1,3,3", "", "Uskalia styri."),
      ValueText("grid1_5", "", "", "Prazdna patka."),
      ValueText("grid1_9", "999", "", "Tri devatky."),
      ValueText("forecast_yearly_vibration", "3", "", "Rok troch.", 2025),
      ValueText("forecast_pinnacle", "5", "", "Vrchol pat.", 2025),
      ValueText("forecast_growth_tarot", "13", "Smrt", "Premena.", 2026),
  };
  const PageTexts page(texts);
  ExpectInOrder(
      ValuesSection(values, page),
      {"<div><dt>Osobnostné číslo:</dt><dd>7-Skusenost</dd><dd class=\"text\">"
       "<p class=\"text-title\">Skusenost</p><p>Prvy odsek.</p><p>Druhy<br>riadok.</p>"
       "</dd></div>",
       "<dt>Číslo sebarealizácie:</dt><dd>4</dd></div>", "<li>1(10) 0-27</li>",
       "<li>2 28-36<div class=\"text\"><p>Cyklus dvojky.</p></div></li>",
       "<dt>4. vrchol:</dt><dd>9</dd><dd class=\"text\"><p class=\"text-title\">Vrchol"
       "</p><p>Vrchol devat.</p></dd>",
       "<dt>Úskalia:</dt><dd>4,1,3,3</dd><dd class=\"text\"><p>Uskalia styri.</p></dd>",
       "<caption>1. mriežka</caption>", "<dt>3-5-7:</dt>",
       "<div><dt>1. mriežka, číslo 5: (prázdne)</dt><dd class=\"text\"><p>Prazdna "
       "patka.</p></dd></div>",
       "<div><dt>1. mriežka, číslo 9: 999</dt><dd class=\"text\"><p>Tri devatky.</p></dd></div>"});
  ExpectInOrder(
      page.OfForecast(),
      {"<h3>Výklad prognózy</h3>", "<h4>2025</h4>",
       "<dt>Prognóza – ročná vibrácia (2025): 3</dt><dd class=\"text\"><p>Rok troch.</p></dd>",
       "<dt>Prognóza – vrchol (2025): 5</dt>", "</dl>", "<h4>2026</h4>",
       "<dt>Prognóza – tarot rastu (2026): 13</dt><dd class=\"text\"><p "
       "class=\"text-title\">Smrt</p>"
       "<p>Premena.</p></dd>"});
  EXPECT_EQ(PageTexts(std::span(texts).first(6)).OfForecast(), "");
}

// Texts come from the practitioner's files: markup, quotes and ampersands are shown as typed,
// a right-to-left mark and an emoji pass unchanged, on both sides of a line break too.
TEST(ValuesHtmlTest, HostileTextsAreEscaped) {
  const std::string hostile =
      "<script>alert(\"&amp;\")</script> 'x' \xE2\x80\x8F \xF0\x9F\x99\x82 a & b";
  const std::string escaped =
      "&lt;script&gt;alert(&quot;&amp;amp;&quot;)&lt;/script&gt; 'x' \xE2\x80\x8F "
      "\xF0\x9F\x99\x82 a &amp; b";
  ChartValues values = Values();
  values.grids[0].cells[4] = {"<b>"};
  const std::vector<Interpretation> texts{
      ValueText("personal_number", "7-Skusenost", hostile, hostile),
      ValueText("grid1_5", "<b>", hostile, hostile + "\n" + hostile),
      ValueText("forecast_pinnacle", "<b>", hostile, hostile + "\n\n" + hostile, 2025),
  };
  const PageTexts page(texts);
  for (const std::string& html : {ValuesSection(values, page), page.OfForecast()}) {
    EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p class=\"text-title\">" + escaped + "</p><p>" + escaped + "</p>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find(": &lt;b&gt;</dt>"), std::string::npos) << html;
  }
  const std::string section = ValuesSection(values, page);
  EXPECT_NE(section.find("<p>" + escaped + "<br>" + escaped + "</p>"), std::string::npos)
      << section;
}

// Two persons' rows: the heading of the key, both values, "-" for what a row has not; each
// year's numbers as "first / partner"; the pair texts under their row's caption; all escaped.
TEST(ValuesHtmlTest, TwoPersonsSideBySide) {
  const std::string hostile = "<b>x</b> & \"y\"";
  const std::vector<ComparedRow> rows{
      {"personal_number", {"7-Skusenost", "3-Tvorivost"}, {7, 3}, false, "1(10)", "4"},
      {"saturns_cross", {hostile, ""}, {}, false, std::nullopt, std::nullopt},
  };
  const std::vector<ComparedYear> years{{2025, {57, 41}, {3, 9}, {12, 18}}};
  const std::vector<Interpretation> texts{
      ValueText("pair_personal_number", "3-7", hostile, "Tvorba a hlbka.")};
  ExpectInOrder(ComparedRowsTable(rows) + ComparedForecastTable(years) + PairTextsHtml(texts),
                {"<th scope=\"col\">Hodnota</th><th scope=\"col\">Osoba</th><th "
                 "scope=\"col\">Partner</th><th scope=\"col\">Súčet</th><th "
                 "scope=\"col\">Rozdiel</th>",
                 "<tr><th scope=\"row\">Osobnostné číslo</th><td>7-Skusenost</td>"
                 "<td>3-Tvorivost</td><td>1(10)</td><td>4</td></tr>",
                 "<tr><th scope=\"row\">Saturnov kríž</th><td>&lt;b&gt;x&lt;/b&gt; &amp; "
                 "&quot;y&quot;</td><td>-</td><td>-</td><td>-</td></tr>",
                 "<caption>Prognóza na 1 rok (osoba / partner)</caption>",
                 "<th scope=\"col\">Rok</th><th scope=\"col\">Vek</th><th scope=\"col\">Ročná "
                 "vibrácia</th><th scope=\"col\">Tarot rastu</th>",
                 "<tr><th scope=\"row\">2025</th><td>57 / 41</td><td>3 / 9</td><td>12 / 18</td>"
                 "</tr>",
                 "<h3>Výklad dvojíc</h3>",
                 "<dt>Partneri – Osobnostné číslo: 3-7</dt><dd class=\"text\"><p "
                 "class=\"text-title\">&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;</p>"
                 "<p>Tvorba a hlbka.</p></dd>"});
  EXPECT_EQ(ComparedForecastTable({}), "");
  EXPECT_EQ(PairTextsHtml({}), "");
}

}  // namespace
}  // namespace numchart
