#pragma once

#include <span>
#include <string>

#include "comparison/ComparedForecast.h"
#include "comparison/ComparedRows.h"
#include "texts/TextMatching.h"

namespace numchart {

// Two persons' values as a table, a row of the chart a row: its caption, both values, their
// sum and their difference, "-" for what a row has not.
std::string ComparedRowsTable(std::span<const ComparedRow> rows);

// Both forecasts as one table, a year a row, each cell the first person's number and the
// partner's; nothing for no years.
std::string ComparedForecastTable(std::span<const ComparedYear> years);

// The texts on the pairs of numbers under a heading, each named by its row and pair;
// nothing for none.
std::string PairTextsHtml(std::span<const Interpretation> texts);

}  // namespace numchart
