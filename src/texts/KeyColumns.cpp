/*
 * Builds, once, the table that tells for each text key where a chart's value under it comes from.
 * Rows, life cycles, triangle points, pinnacles, challenges and grid cells read ChartValues, and
 * the forecast keys read one ForecastYear. The pair keys, added last, read neither. Each reader
 * returns nothing where the chart does not show the value, so a caller can tell an absent value
 * from an empty one.
 */
#include "texts/KeyColumns.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <utility>
#include <variant>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "numerology/ForecastColumns.h"
#include "numerology/LifePeriodsStep.h"

namespace numchart {
namespace {

// The spreadsheet's columns that say nothing a text could explain.
constexpr std::array<std::string_view, 2> kRowsWithoutTexts{"title", "date_stamp"};
// The forecast's columns a text explains, in the table's order.
constexpr std::array<std::string_view, 3> kForecastKeysWithTexts{"yearly_vibration", "growth_tarot",
                                                                 "pinnacle"};

// A numbered key has its 1-based position after an underscore: key "x" with n 3 gives "x_3".
std::string Numbered(std::string_view key, std::size_t n) {
  return std::string(key) + "_" + std::to_string(n);
}

// A chart key's rule defaults to kLeadingDigits; life cycles and grid cells pass their own rule.
KeyColumn OfChart(std::string name, ChartValueOf cell,
                  NumberRule rule = NumberRule::kLeadingDigits) {
  return {{std::move(name), rule}, std::move(cell), {}};
}

KeyColumn OfYear(std::string name, YearValueOf cell) {
  return {{std::move(name), NumberRule::kLeadingDigits}, {}, std::move(cell)};
}

// A triangle's point or the challenges: shown when drawn at all.
std::optional<std::string> Drawn(const std::string& text) {
  // An empty text means the chart leaves that point blank, so it yields nothing rather than "".
  return text.empty() ? std::nullopt : std::optional(text);
}

void AddRows(std::vector<KeyColumn>& columns) {
  // Every value row becomes a key of the same name, except the rows listed in kRowsWithoutTexts.
  for (const ValueRow& row : kValueRows) {
    const std::string_view key = row.name.key;
    if (std::find(kRowsWithoutTexts.begin(), kRowsWithoutTexts.end(), key) !=
        kRowsWithoutTexts.end()) {
      continue;
    }
    columns.push_back(OfChart(std::string(key), [key](const ChartValues& values) {
      // A row missing from the chart's values gives a null pointer, and so nothing.
      const std::string* text = values.Row(key);
      return text ? std::optional(*text) : std::nullopt;
    }));
  }
}

void AddLifeCycles(std::vector<KeyColumn>& columns) {
  // There are always kLifePeriods life-cycle keys, numbered from 1. A chart with fewer cycles
  // gives nothing for the later ones, through the size check below.
  for (std::size_t n = 1; n <= kLifePeriods; ++n) {
    columns.push_back(OfChart(
        Numbered(kLifeCyclesName.key, n),
        [n](const ChartValues& values) {
          return n <= values.lifeCycles.size() ? std::optional(values.lifeCycles[n - 1])
                                               : std::nullopt;
        },
        NumberRule::kAfterColon));
  }
}

void AddTriangleAndChallenges(std::vector<KeyColumn>& columns) {
  // Member pointers let one loop build the three base keys. They are paired by index with
  // kTriangleBaseNames, so both arrays must keep the same month, day, year order.
  const std::array<std::string TriangleValues::*, 3> bases{
      &TriangleValues::monthBase, &TriangleValues::dayBase, &TriangleValues::yearBase};
  for (std::size_t base = 0; base < bases.size(); ++base) {
    columns.push_back(OfChart(
        std::string(kTriangleBaseNames[base].key),
        [member = bases[base]](const ChartValues& v) { return Drawn(v.triangle.*member); }));
  }
  for (std::size_t n = 1; n <= kPinnacleCaptions.size(); ++n) {
    columns.push_back(OfChart(Numbered(kPinnaclesKey, n), [n](const ChartValues& v) {
      return Drawn(v.triangle.pinnacles[n - 1]);
    }));
  }
  columns.push_back(OfChart(std::string(kChallengesName.key),
                            [](const ChartValues& v) { return Drawn(v.challenges); }));
}

// A cell of a grid the chart shows is its marks as one text, "" when it has none.
void AddGridCells(std::vector<KeyColumn>& columns) {
  // Keys run grid by grid, with digits 1 to 9 within each: the second grid's digit 5 is "grid2_5".
  for (std::size_t grid = 1; grid <= kDigitGrids.titles.size(); ++grid) {
    const std::string_view title = kDigitGrids.titles[grid - 1];
    for (std::size_t digit = 1; digit <= 9; ++digit) {
      columns.push_back(OfChart(
          "grid" + std::to_string(grid) + "_" + std::to_string(digit),
          [title, digit](const ChartValues& values) -> std::optional<std::string> {
            // A grid is found by its title. A blanked grid is absent from values.grids and gives
            // nothing, while a shown cell with no marks joins to "".
            for (const GridValues& shown : values.grids) {
              if (shown.title != title) continue;
              const auto& marks = shown.cells[digit - 1];
              // The marks are joined in order: marks 1, 1, 0 give "110".
              return std::accumulate(marks.begin(), marks.end(), std::string());
            }
            return std::nullopt;
          },
          NumberRule::kMarksWithoutZeros));
    }
  }
}

// A year's cell as text; nothing for a year before the first period.
void AddForecast(std::vector<KeyColumn>& columns) {
  for (const ForecastColumn& column : kForecastColumns) {
    if (std::find(kForecastKeysWithTexts.begin(), kForecastKeysWithTexts.end(), column.key) ==
        kForecastKeysWithTexts.end()) {
      continue;
    }
    // The key is the forecast column's key after kForecastKeyOpening, as in "forecast_pinnacle".
    columns.push_back(OfYear(std::string(kForecastKeyOpening) + std::string(column.key),
                             [cell = column.cell](const ForecastYear& year) {
                               const ForecastCell shown = cell(year);
                               if (std::holds_alternative<std::monostate>(shown))
                                 return std::optional<std::string>();
                               return std::optional(CellText(shown, ""));
                             }));
  }
}

// The texts on two persons' numbers: one key for each key of the chart but the grid cells.
void AddPairs(std::vector<KeyColumn>& columns) {
  // Pairs are gathered apart and appended after the loop, because pushing into columns while
  // iterating over it would invalidate the iterators.
  std::vector<KeyColumn> pairs;
  for (const KeyColumn& column : columns) {
    // Forecast keys have no ofChart and grid cells carry kMarksWithoutZeros, so both are skipped.
    if (!column.ofChart || column.key.rule == NumberRule::kMarksWithoutZeros) continue;
    pairs.push_back(
        {{std::string(kPairKeyOpening) + column.key.name, NumberRule::kWholeValue}, {}, {}});
  }
  columns.insert(columns.end(), pairs.begin(), pairs.end());
}

}  // namespace

const std::vector<KeyColumn>& KeyColumns() {
  static const std::vector<KeyColumn> columns = [] {
    std::vector<KeyColumn> all;
    AddRows(all);
    AddLifeCycles(all);
    AddTriangleAndChallenges(all);
    AddGridCells(all);
    AddForecast(all);
    // The pair keys copy what is already in the table, so AddPairs must run last.
    AddPairs(all);
    return all;
  }();
  return columns;
}

}  // namespace numchart
