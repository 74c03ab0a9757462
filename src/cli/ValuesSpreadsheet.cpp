#include "cli/ValuesSpreadsheet.h"

#include <array>
#include <functional>
#include <numeric>
#include <string_view>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartValues.h"
#include "chart/ValueRows.h"
#include "cli/CsvWriter.h"
#include "numerology/ForecastColumns.h"
#include "numerology/LifePeriodsStep.h"

namespace numchart {
namespace {

using CellOf = std::function<std::string(const ChartDocument&)>;

struct Column {
  std::string name;
  CellOf cell;
};

std::string Numbered(std::string_view key, std::size_t n) {
  return std::string(key) + "_" + std::to_string(n);
}

// The n-th (from 1) of some texts, empty past their end.
std::string Nth(const auto& texts, std::size_t n) {
  return n <= texts.size() ? std::string(texts[n - 1]) : std::string();
}

const GridValues* GridTitled(const ChartValues& values, std::string_view title) {
  for (const GridValues& grid : values.grids) {
    if (grid.title == title) return &grid;
  }
  return nullptr;
}

void AddTriangleColumns(std::vector<Column>& columns) {
  const std::array<std::string TriangleValues::*, 3> bases{
      &TriangleValues::monthBase, &TriangleValues::dayBase, &TriangleValues::yearBase};
  for (std::size_t base = 0; base < bases.size(); ++base) {
    columns.push_back(
        {std::string(kTriangleBaseNames[base].key),
         [member = bases[base]](const ChartDocument& d) { return d.values.triangle.*member; }});
  }
  for (std::size_t n = 1; n <= kPinnacleCaptions.size(); ++n) {
    columns.push_back({Numbered(kPinnaclesKey, n), [n](const ChartDocument& d) {
                         return Nth(d.values.triangle.pinnacles, n);
                       }});
  }
}

// A column of a grid: empty for a grid the chart does not show.
void AddGridColumn(std::vector<Column>& columns, std::size_t grid, std::string_view key,
                   std::function<std::string(const GridValues&)> cell) {
  const std::string_view title = kDigitGrids.titles[grid - 1];
  columns.push_back({"grid" + std::to_string(grid) + "_" + std::string(key),
                     [title, cell](const ChartDocument& d) {
                       const GridValues* shown = GridTitled(d.values, title);
                       return shown ? cell(*shown) : std::string();
                     }});
}

void AddGridColumns(std::vector<Column>& columns) {
  for (std::size_t grid = 1; grid <= kDigitGrids.titles.size(); ++grid) {
    AddGridColumn(columns, grid, "title", [](const GridValues& g) { return g.title; });
    for (std::size_t digit = 1; digit <= 9; ++digit) {
      AddGridColumn(columns, grid, std::to_string(digit), [digit](const GridValues& g) {
        return std::accumulate(g.cells[digit - 1].begin(), g.cells[digit - 1].end(), std::string());
      });
    }
    for (std::size_t digit = 1; digit <= 9; ++digit) {
      AddGridColumn(columns, grid, Numbered("red", digit),
                    [digit](const GridValues& g) { return std::to_string(g.red[digit - 1]); });
    }
    if (grid > kGridsWithSums) continue;
    const auto sums = [&](std::string_view key, std::size_t count, auto member) {
      for (std::size_t n = 1; n <= count; ++n) {
        AddGridColumn(columns, grid, Numbered(key, n),
                      [member, n](const GridValues& g) { return Nth(g.sums.*member, n); });
      }
    };
    sums("column_sums", 3, &GridSums::columns);
    sums("row_sums", 3, &GridSums::rows);
    sums("diagonal_sums", 2, &GridSums::diagonals);
  }
}

void AddForecastColumns(std::vector<Column>& columns) {
  for (std::size_t n = 1; n <= kForecastYears; ++n) {
    for (const ForecastColumn& column : kForecastColumns) {
      columns.push_back({"forecast_" + std::to_string(n) + "_" + std::string(column.key),
                         [n, cell = column.cell](const ChartDocument& d) {
                           return n <= d.forecast.size() ? CellText(cell(d.forecast[n - 1]), "")
                                                         : std::string();
                         }});
    }
  }
}

// Every column after "row" and "file", in the order of the JSON document.
const std::vector<Column>& ValueColumns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> all;
    for (const ValueRow& row : kValueRows) {
      const std::string_view key = row.name.key;
      all.push_back({std::string(key), [key](const ChartDocument& d) {
                       const std::string* text = d.values.Row(key);
                       return text ? *text : std::string();
                     }});
    }
    for (std::size_t n = 1; n <= kLifePeriods; ++n) {
      all.push_back({Numbered(kLifeCyclesName.key, n),
                     [n](const ChartDocument& d) { return Nth(d.values.lifeCycles, n); }});
    }
    AddTriangleColumns(all);
    all.push_back({std::string(kChallengesName.key),
                   [](const ChartDocument& d) { return d.values.challenges; }});
    AddGridColumns(all);
    AddForecastColumns(all);
    return all;
  }();
  return columns;
}

}  // namespace

std::string ValuesSpreadsheet(std::span<const RowOutcome> outcomes) {
  std::vector<std::string> header{"row", "file"};
  for (const Column& column : ValueColumns()) header.push_back(column.name);
  std::string sheet = std::string(kUtf8ByteOrderMark) + CsvLine(header);
  for (const RowOutcome& outcome : outcomes) {
    if (!outcome.document) continue;
    std::vector<std::string> cells{std::to_string(outcome.number), outcome.fileName};
    for (const Column& column : ValueColumns()) cells.push_back(column.cell(*outcome.document));
    sheet += CsvLine(cells);
  }
  return sheet;
}

}  // namespace numchart
