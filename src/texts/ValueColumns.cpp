/*
 * Builds, once, the table of every chart value column in document order: rows, life cycles,
 * triangle bases, pinnacles, challenges, then for each grid its title, cells, red marks and, for
 * the first kGridsWithSums grids, its sums. Each column carries a reader lambda that captures just
 * what it needs and gives nothing where the chart does not show the value. A key index over the
 * table is built lazily. The forecast columns with texts are a fixed list of three, whose text
 * keys are "forecast_" and the column's key.
 */
#include "texts/ValueColumns.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "numerology/LifePeriodsStep.h"

namespace numchart {
namespace {

// The rows that say nothing a text could explain.
constexpr std::array<std::string_view, 2> kRowsWithoutTexts{"title", "date_stamp"};

// The rows whose number is not the digits they start with.
constexpr std::array<std::pair<std::string_view, NumberRule>, 2> kRowsOfOtherRules{{
    {"saturns_cross", NumberRule::kEachNumber},
    {"year_of_change", NumberRule::kAgeInYears},
}};

// title and date_stamp get no rule, so no text explains them. The two listed rows get their own
// rules, and every other row gets kLeadingDigits.
std::optional<NumberRule> RowTextRule(std::string_view key) {
  if (std::find(kRowsWithoutTexts.begin(), kRowsWithoutTexts.end(), key) !=
      kRowsWithoutTexts.end()) {
    return std::nullopt;
  }
  const auto other = std::find_if(kRowsOfOtherRules.begin(), kRowsOfOtherRules.end(),
                                  [key](const auto& row) { return row.first == key; });
  return other == kRowsOfOtherRules.end() ? NumberRule::kLeadingDigits : other->second;
}

// The captions of the chart end in a colon; a column's caption stands alone.
std::string WithoutColon(std::string_view caption) {
  // Only one trailing colon is removed: "X:" becomes "X".
  if (caption.ends_with(':')) caption.remove_suffix(1);
  return std::string(caption);
}

// A part of the triangle or the challenges: shown when drawn at all.
std::optional<std::string> Drawn(const std::string& text) {
  // An empty text means the part was not drawn, so the column shows nothing.
  return text.empty() ? std::nullopt : std::optional(text);
}

void AddRows(std::vector<ValueColumn>& columns) {
  for (const ValueRow& row : kValueRows) {
    const std::string_view key = row.name.key;
    // The lambda looks the row up by key at read time; a row the chart lacks gives nothing.
    columns.push_back({std::string(key), WithoutColon(CaptionOf(row)),
                       std::string(row.name.heading), ValuePart::kRow, 0,
                       [key](const ChartValues& values) {
                         const std::string* text = values.Row(key);
                         return text ? std::optional(*text) : std::nullopt;
                       },
                       RowTextRule(key)});
  }
}

void AddLifeCycles(std::vector<ValueColumn>& columns) {
  for (std::size_t n = 1; n <= kLifePeriods; ++n) {
    // The ordinal "2. " leads both caption and heading.
    const std::string ordinal = std::to_string(n) + ". ";
    columns.push_back(
        {NumberedKey(kLifeCyclesName.key, n), ordinal + std::string(kLifeCycleWords.caption),
         ordinal + std::string(kLifeCycleWords.heading), ValuePart::kLifeCycle, 0,
         [n](const ChartValues& values) {
           // A chart with fewer life cycles than kLifePeriods shows nothing in the later columns.
           return n <= values.lifeCycles.size() ? std::optional(values.lifeCycles[n - 1])
                                                : std::nullopt;
         },
         NumberRule::kAfterColon});
  }
}

void AddTriangleAndChallenges(std::vector<ValueColumn>& columns) {
  // Member pointers let one lambda serve each base; bases[i] pairs with kTriangleBaseNames[i].
  const std::array<std::string TriangleValues::*, 3> bases{
      &TriangleValues::monthBase, &TriangleValues::dayBase, &TriangleValues::yearBase};
  for (std::size_t base = 0; base < bases.size(); ++base) {
    columns.push_back(
        {std::string(kTriangleBaseNames[base].key), WithoutColon(kTriangleBaseNames[base].caption),
         std::string(kTriangleBaseNames[base].heading), ValuePart::kTriangleBase, 0,
         [member = bases[base]](const ChartValues& v) { return Drawn(v.triangle.*member); },
         NumberRule::kLeadingDigits});
  }
  for (std::size_t n = 1; n <= kPinnacleCaptions.size(); ++n) {
    // The pinnacle's caption without its colon serves as both caption and heading.
    columns.push_back({NumberedKey(kPinnaclesKey, n), WithoutColon(kPinnacleCaptions[n - 1]),
                       WithoutColon(kPinnacleCaptions[n - 1]), ValuePart::kPinnacle, 0,
                       [n](const ChartValues& v) { return Drawn(v.triangle.pinnacles[n - 1]); },
                       NumberRule::kLeadingDigits});
  }
  columns.push_back({std::string(kChallengesName.key), WithoutColon(kChallengesName.caption),
                     std::string(kChallengesName.heading), ValuePart::kChallenges, 0,
                     [](const ChartValues& v) { return Drawn(v.challenges); },
                     NumberRule::kLeadingDigits});
}

// A part of a grid's name, "cislo 5", as the chart writes it and as a document does.
struct GridPartName {
  std::string caption;
  std::string heading;
};

GridPartName Named(const Words& words, std::string_view after = {}) {
  // after is appended to both caption and heading.
  return {std::string(words.caption) + std::string(after),
          std::string(words.heading) + std::string(after)};
}

// A column of the grid's: its value read from the grid when the chart shows it.
void AddGridColumn(std::vector<ValueColumn>& columns, std::size_t grid, std::string_view part,
                   const GridPartName& name, ValuePart valuePart,
                   std::function<std::string(const GridValues&)> cell,
                   std::optional<NumberRule> textRule = std::nullopt) {
  // grid counts from 1, so kGridTitles is indexed by grid - 1.
  const Words& title = kGridTitles[grid - 1];
  columns.push_back({GridKey(grid, part), std::string(title.caption) + ", " + name.caption,
                     std::string(title.heading) + ", " + name.heading, valuePart, grid,
                     [grid, cell = std::move(cell)](const ChartValues& values) {
                       // When the grid is not shown, each of its columns gives nothing.
                       const GridValues* shown = ShownGrid(values, grid);
                       return shown ? std::optional(cell(*shown)) : std::nullopt;
                     },
                     textRule});
}

// The sums of one kind, each named by the digits of its line ("1-2-3").
template <std::size_t kCount>
void AddGridSums(std::vector<ValueColumn>& columns, std::size_t grid, std::string_view key,
                 const std::array<std::string_view, kCount>& captions,
                 std::array<std::string, kCount> GridSums::*member) {
  for (std::size_t n = 1; n <= kCount; ++n) {
    // Sum columns get no text rule, so no text explains a sum. For key "column_sums" and n = 2 the
    // part is "column_sums_2", and the key is "grid1_column_sums_2" for grid 1.
    AddGridColumn(columns, grid, NumberedKey(key, n),
                  Named(kGridSumWords, " " + WithoutColon(captions[n - 1])), ValuePart::kGridSum,
                  [member, n](const GridValues& g) { return (g.sums.*member)[n - 1]; });
  }
}

// A cell's value is its marks as one text, "" when it has none.
void AddGrids(std::vector<ValueColumn>& columns) {
  for (std::size_t grid = 1; grid <= kGridTitles.size(); ++grid) {
    AddGridColumn(columns, grid, "title", Named(kGridTitleWords), ValuePart::kGridTitle,
                  [](const GridValues& g) { return g.title; });
    for (std::size_t digit = 1; digit <= 9; ++digit) {
      AddGridColumn(
          columns, grid, std::to_string(digit), Named(kGridCellWords, " " + std::to_string(digit)),
          ValuePart::kGridCell,
          [digit](const GridValues& g) {
            // A cell's marks are concatenated; a cell with no marks gives "".
            return std::accumulate(g.cells[digit - 1].begin(), g.cells[digit - 1].end(),
                                   std::string());
          },
          NumberRule::kMarksWithoutZeros);
    }
    for (std::size_t digit = 1; digit <= 9; ++digit) {
      const GridPartName cell = Named(kGridCellWords, " " + std::to_string(digit) + " ");
      // Keys "grid<g>_red_<d>"; the red count is written in decimal, and these columns get no text
      // rule.
      AddGridColumn(columns, grid, NumberedKey("red", digit),
                    {cell.caption + std::string(kRedMarksWords.caption),
                     cell.heading + std::string(kRedMarksWords.heading)},
                    ValuePart::kGridRed,
                    [digit](const GridValues& g) { return std::to_string(g.red[digit - 1]); });
    }
    // Grids beyond kGridsWithSums get no sum columns.
    if (grid > kGridsWithSums) continue;
    AddGridSums(columns, grid, "column_sums", kColumnSumCaptions, &GridSums::columns);
    AddGridSums(columns, grid, "row_sums", kRowSumCaptions, &GridSums::rows);
    AddGridSums(columns, grid, "diagonal_sums", kDiagonalSumCaptions, &GridSums::diagonals);
  }
}

const std::unordered_map<std::string_view, const ValueColumn*>& ColumnsByKey() {
  // Built on first call. The views point at keys in the static columns table, which is never
  // changed, so they stay valid. emplace keeps the first column of a repeated key.
  static const std::unordered_map<std::string_view, const ValueColumn*> byKey = [] {
    std::unordered_map<std::string_view, const ValueColumn*> all;
    for (const ValueColumn& column : ValueColumns()) all.emplace(column.key, &column);
    return all;
  }();
  return byKey;
}

constexpr std::array<const ForecastColumn*, 3> kForecastColumnsWithTexts{
    &ForecastColumnKeyed("yearly_vibration"), &ForecastColumnKeyed("growth_tarot"),
    &ForecastColumnKeyed("pinnacle")};

}  // namespace

std::span<const ValueColumn> ValueColumns() {
  // Built once, on the first call; the order of the Add calls is the documents' order.
  static const std::vector<ValueColumn> columns = [] {
    std::vector<ValueColumn> all;
    AddRows(all);
    AddLifeCycles(all);
    AddTriangleAndChallenges(all);
    AddGrids(all);
    return all;
  }();
  return columns;
}

const ValueColumn* FindValueColumn(std::string_view key) {
  const auto found = ColumnsByKey().find(key);
  return found == ColumnsByKey().end() ? nullptr : found->second;
}

std::string NumberedKey(std::string_view key, std::size_t n) {
  return std::string(key) + "_" + std::to_string(n);
}

std::string GridKey(std::size_t grid, std::string_view part) {
  return "grid" + std::to_string(grid) + "_" + std::string(part);
}

const GridValues* ShownGrid(const ChartValues& values, std::size_t grid) {
  // grid counts from 1. A shown grid is recognised by its title from kDigitGrids.
  const std::string_view title = kDigitGrids.titles[grid - 1];
  for (const GridValues& shown : values.grids) {
    if (shown.title == title) return &shown;
  }
  return nullptr;
}

std::span<const ForecastColumn* const> ForecastColumnsWithTexts() {
  return kForecastColumnsWithTexts;
}

std::string ForecastTextKey(const ForecastColumn& column) {
  return std::string(kForecastKeyOpening) + std::string(column.key);
}

const ForecastColumn* ForecastColumnOfKey(std::string_view key) {
  // "forecast_pinnacle" gives the pinnacle column; a key without the opening, or naming another
  // column, gives nothing.
  if (!key.starts_with(kForecastKeyOpening)) return nullptr;
  key.remove_prefix(kForecastKeyOpening.size());
  for (const ForecastColumn* column : kForecastColumnsWithTexts) {
    if (column->key == key) return column;
  }
  return nullptr;
}

}  // namespace numchart
