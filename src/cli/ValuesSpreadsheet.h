#pragma once

#include <span>
#include <string>

#include "cli/BatchRowJob.h"

namespace numchart {

// The spreadsheet of a batch's values: a header, then one line a row that gave a chart, in
// row order: its number, its file, then every value of its JSON document in a column of its
// own (arrays flattened as <key>_<n> from 1, a grid's cell as grid<g>_<digit> with its marks
// as one text, the forecast as forecast_<n>_<key>); a value the chart lacks is an empty
// cell. RFC 4180 with CR LF, UTF-8 after a byte-order mark.
std::string ValuesSpreadsheet(std::span<const RowOutcome> outcomes);

}  // namespace numchart
