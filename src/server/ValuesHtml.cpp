#include "server/ValuesHtml.h"

#include <algorithm>
#include <array>

#include "chart/ChartLayout.h"
#include "server/GridTable.h"
#include "server/HtmlPage.h"

namespace numchart {
namespace {

struct RowCaption {
  std::string_view key;
  std::string_view caption;
};

constexpr std::string_view kUnderBirthSurname = " sl.";

// What each one-line row is called: the chart's caption where it has one.
constexpr std::array<RowCaption, 30> kRowCaptions{{
    {"title", "Udaje narodenia:"},
    {"date_stamp", "Datum horoskopu:"},
    {"personal_number", kPersonalNumberRow.caption.text},
    {"complementary_profile", kComplementaryProfileRow.caption.text},
    {"karmic_sum", kKarmicSumRow.caption.text},
    {"karma", kKarmaRow.caption.text},
    {"outer_tarot", kOuterTarotRow.caption.text},
    {"soul_tarot", kSoulTarotRow.caption.text},
    {"saturns_cross", kSaturnsCrossRow.caption.text},
    {"self_realisation", kSelfRealisationRow.caption.text},
    {"intimate_number", kIntimateNumberRow.caption.text},
    {"compensating_number", kCompensatingNumberRow.caption.text},
    {"self_realisation_birth_surname", kSelfRealisationRow.caption.text},
    {"intimate_number_birth_surname", kIntimateNumberRow.caption.text},
    {"compensating_number_birth_surname", kCompensatingNumberRow.caption.text},
    {"weekday", kWeekdayRow.caption.text},
    {"zodiac", kZodiacRow.caption.text},
    {"zodiac_element", kZodiacElementRow.caption.text},
    {"chinese_year", kChineseYearRow.caption.text},
    {"chinese_year_element", kChineseYearElementRow.caption.text},
    {"hour", kHourRow.caption.text},
    {"hour_element", kHourElementRow.caption.text},
    {"tree", kTreeRow.caption.text},
    {"plant", kPlantRow.caption.text},
    {"childhood", kChildhoodRow.caption.text},
    {"youth", kYouthRow.caption.text},
    {"maturity", kMaturityRow.caption.text},
    {"year_of_change", kYearOfChangeRow.caption.text},
    {"yearly_vibration", kYearlyVibrationRow.caption.text},
    {"growth_tarot", kGrowthTarotRow.caption.text},
}};

// The caption of a row; the name numbers of the birth surname stand under "sl." on the chart.
std::string CaptionOf(std::string_view key) {
  const auto found = std::find_if(kRowCaptions.begin(), kRowCaptions.end(),
                                  [&](const RowCaption& row) { return row.key == key; });
  if (found == kRowCaptions.end()) return std::string(key) + ":";
  std::string caption(found->caption);
  if (key.ends_with("_birth_surname")) {
    caption.insert(caption.size() - 1, kUnderBirthSurname);
  }
  return caption;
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
      "<h3>" + std::string(kLifeCyclesRow.caption.text) + "</h3>\n<ol class=\"cycles\">\n";
  for (const std::string& cycle : values.lifeCycles)
    html += "<li>" + HtmlEscaped(cycle) + "</li>\n";
  return html + "</ol>\n";
}

std::string Triangle(const TriangleValues& triangle) {
  const std::array<std::pair<std::string_view, const std::string*>, 7> parts{{
      {"Zaklad mesiaca:", &triangle.monthBase},
      {"Zaklad dna:", &triangle.dayBase},
      {"Zaklad roka:", &triangle.yearBase},
      {"1. vrchol:", &triangle.pinnacles[0]},
      {"2. vrchol:", &triangle.pinnacles[1]},
      {"3. vrchol:", &triangle.pinnacles[2]},
      {"4. vrchol:", &triangle.pinnacles[3]},
  }};
  std::string terms;
  for (const auto& [caption, text] : parts) {
    if (!text->empty()) terms += Term(caption, *text);
  }
  if (terms.empty()) return "";
  return "<h3>Vrcholy</h3>\n<dl class=\"rows\">\n" + terms + "</dl>\n";
}

std::string Grids(const ChartValues& values) {
  if (values.grids.empty()) return "";
  std::string html = "<h3>Mriezky</h3>\n<div class=\"grids\">\n";
  for (const GridValues& grid : values.grids) html += GridTable(grid);
  return html + "</div>\n";
}

std::string OrDash(const std::optional<std::string>& text) {
  return text ? HtmlEscaped(*text) : "-";
}

std::string ForecastRow(const ForecastYear& year) {
  return "<tr><th scope=\"row\">" + std::to_string(year.year) + "</th><td>" +
         std::to_string(year.age) + "</td><td>" + std::to_string(year.yearlyVibration) +
         "</td><td>" + std::to_string(year.growthTarot) + "</td><td>" +
         (year.period ? std::to_string(*year.period) : "-") + "</td><td>" + OrDash(year.pinnacle) +
         "</td></tr>\n";
}

}  // namespace

std::string ValuesSection(const ChartValues& values) {
  return Rows(values) + LifeCycles(values) + Triangle(values.triangle) + Grids(values);
}

std::string ForecastTable(std::span<const ForecastYear> forecast) {
  if (forecast.empty()) return "";
  std::string html =
      "<table class=\"forecast\">\n<caption>Prognoza na " + std::to_string(forecast.size()) +
      " rokov</caption>\n<thead><tr><th scope=\"col\">Rok</th><th scope=\"col\">Vek</th>"
      "<th scope=\"col\">Rocna vibracia</th><th scope=\"col\">Tarot rastu</th>"
      "<th scope=\"col\">Obdobie</th><th scope=\"col\">Vrchol</th></tr></thead>\n<tbody>\n";
  for (const ForecastYear& year : forecast) html += ForecastRow(year);
  return html + "</tbody>\n</table>\n";
}

}  // namespace numchart
