/*
 * Builds the CSV sheet of a batch's chart values. Header and Cells walk the same column lists in
 * the same order, first the value columns and then kForecastColumns for each of kForecastYears
 * years. A change to one must be matched in the other, or cells drift from their headings.
 */
#include "cli/ValuesSpreadsheet.h"

#include <vector>

#include "cli/CsvWriter.h"
#include "numerology/ForecastColumns.h"
#include "texts/ValueColumns.h"

namespace numchart {
namespace {

// The forecast's columns year by year, "forecast_<n>_<key>", after the chart's values.
std::string ForecastColumnName(std::size_t n, const ForecastColumn& column) {
  return NumberedKey("forecast", n) + "_" + std::string(column.key);
}

std::vector<std::string> Header() {
  std::vector<std::string> header{"row", "file"};
  for (const ValueColumn& column : ValueColumns()) header.push_back(column.key);
  // Every forecast column repeats for each year from 1 to kForecastYears, so the header has 2 +
  // value columns + kForecastYears × forecast columns names.
  for (std::size_t n = 1; n <= kForecastYears; ++n) {
    for (const ForecastColumn& column : kForecastColumns) {
      header.push_back(ForecastColumnName(n, column));
    }
  }
  return header;
}

// A value the chart lacks is an empty cell, and so is a year past the forecast's end.
std::vector<std::string> Cells(const RowOutcome& outcome) {
  const ChartDocument& document = *outcome.document;
  std::vector<std::string> cells{std::to_string(outcome.number), outcome.fileName};
  for (const ValueColumn& column : ValueColumns()) {
    cells.push_back(column.read(document.values).value_or(""));
  }
  for (std::size_t n = 1; n <= kForecastYears; ++n) {
    for (const ForecastColumn& column : kForecastColumns) {
      // A forecast shorter than kForecastYears gets blank cells for the missing years. For
      // example, 3 forecast years fill n 1 to 3 and leave the rest empty, so every line keeps the
      // header's width.
      cells.push_back(n <= document.forecast.size()
                          ? CellText(column.cell(document.forecast[n - 1]), "")
                          : std::string());
    }
  }
  return cells;
}

}  // namespace

std::string ValuesSpreadsheet(std::span<const RowOutcome> outcomes) {
  // The byte-order mark comes once, before the header.
  std::string sheet = std::string(kUtf8ByteOrderMark) + CsvLine(Header());
  for (const RowOutcome& outcome : outcomes) {
    // Rows that produced no document are left out, so the row column can skip numbers.
    if (outcome.document) sheet += CsvLine(Cells(outcome));
  }
  return sheet;
}

}  // namespace numchart
