#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CsvReader.h"
#include "run/FieldTexts.h"

namespace numchart {

// The column of the register's note: charts pass it over, an import of persons keeps it.
inline constexpr std::string_view kNoteColumn = "note";

// One data row of a batch file, numbered from 1 in file order.
struct BatchRow {
  int number = 0;
  FieldTexts texts;                    // every date cell counts as given, even when empty
  std::string note;                    // the register's note column; a chart has no use for it
  std::optional<std::string> problem;  // why the row cannot be read as a person
};

// The rows of a batch file whose first record names the columns day, month, year, name,
// birth_surname, hour and place, and maybe forecast_year and note (in any order, case and
// surrounding blanks ignored; other columns are passed over). Throws UsageError when one is missing
// or named twice.
std::vector<BatchRow> BatchRowsFrom(const std::vector<CsvRecord>& records);

}  // namespace numchart
