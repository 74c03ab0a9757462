#include "server/ValuesHtml.h"

#include <array>

#include "chart/ValueRows.h"
#include "numerology/ForecastColumns.h"
#include "server/GridTable.h"
#include "server/HtmlPage.h"

namespace numchart {
namespace {

// The caption of a row; a key of no row is named by itself.
std::string CaptionOf(std::string_view key) {
  const ValueRow* row = FindValueRow(key);
  return row ? CaptionOf(*row) : std::string(key) + ":";
}

std::string Term(std::string_view caption, std::string_view text) {
  return "<div><dt>" + HtmlEscaped(caption) + "</dt><dd>" + HtmlEscaped(text) + "</dd></div>\n";
}

std::string Rows(const ChartValues& values) {
  if (values.rows.empty()) return "";
  std::string html = "<dl class=\"rows\">\n";
  for (const RowValue& row : values.rows) html += Term(CaptionOf(row.key), row.text);
  return html + "</dl>\n";
}

std::string LifeCycles(const ChartValues& values) {
  if (values.lifeCycles.empty()) return "";
  std::string html =
      "<h3>" + std::string(kLifeCyclesName.caption) + "</h3>\n<ol class=\"cycles\">\n";
  for (const std::string& cycle : values.lifeCycles)
    html += "<li>" + HtmlEscaped(cycle) + "</li>\n";
  return html + "</ol>\n";
}

std::string Triangle(const TriangleValues& triangle) {
  const std::array<std::pair<std::string_view, const std::string*>, 7> parts{{
      {kTriangleBaseNames[0].caption, &triangle.monthBase},
      {kTriangleBaseNames[1].caption, &triangle.dayBase},
      {kTriangleBaseNames[2].caption, &triangle.yearBase},
      {kPinnacleCaptions[0], &triangle.pinnacles[0]},
      {kPinnacleCaptions[1], &triangle.pinnacles[1]},
      {kPinnacleCaptions[2], &triangle.pinnacles[2]},
      {kPinnacleCaptions[3], &triangle.pinnacles[3]},
  }};
  std::string terms;
  for (const auto& [caption, text] : parts) {
    if (!text->empty()) terms += Term(caption, *text);
  }
  if (terms.empty()) return "";
  return "<h3>" + std::string(kTriangleName.caption) + "</h3>\n<dl class=\"rows\">\n" + terms +
         "</dl>\n";
}

std::string Grids(const ChartValues& values) {
  if (values.grids.empty()) return "";
  std::string html = "<h3>" + std::string(kGridsName.caption) + "</h3>\n<div class=\"grids\">\n";
  for (const GridValues& grid : values.grids) html += GridTable(grid);
  return html + "</div>\n";
}

constexpr std::string_view kNone = "-";

// The year heads its row.
std::string ForecastRow(const ForecastYear& year) {
  std::string html = "<tr>";
  for (std::size_t i = 0; i < kForecastPageColumns.size(); ++i) {
    const std::string text = HtmlEscaped(CellText(kForecastPageColumns[i].cell(year), kNone));
    html += i == 0 ? "<th scope=\"row\">" + text + "</th>" : "<td>" + text + "</td>";
  }
  return html + "</tr>\n";
}

std::string ForecastHead() {
  std::string html = "<thead><tr>";
  for (const ForecastColumn& column : kForecastPageColumns) {
    html += "<th scope=\"col\">" + std::string(column.caption) + "</th>";
  }
  return html + "</tr></thead>\n";
}

}  // namespace

std::string ValuesSection(const ChartValues& values) {
  return Rows(values) + LifeCycles(values) + Triangle(values.triangle) + Grids(values);
}

std::string ForecastTable(std::span<const ForecastYear> forecast) {
  if (forecast.empty()) return "";
  std::string html = "<table class=\"forecast\">\n<caption>Prognoza na " +
                     std::to_string(forecast.size()) + " rokov</caption>\n" + ForecastHead() +
                     "<tbody>\n";
  for (const ForecastYear& year : forecast) html += ForecastRow(year);
  return html + "</tbody>\n</table>\n";
}

}  // namespace numchart
