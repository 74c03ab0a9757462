#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "chart/Canvas.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"

namespace numchart {

struct ChartInputs {
  std::string place;         // the place-of-birth field, windows-1250
  std::string birthSurname;  // the birth-surname field; empty blanks its areas
  std::filesystem::path vydataPath;
  std::int32_t currentYear = 0;
  std::string dateStamp;  // today in the user's short date format, windows-1250
};

// Walks the record stream in the buffer (the stream of "os.123") and the name file, draws
// every row of the chart on the canvas, appends the "~" record and the two "|" records of
// the digit grids, and returns the text of the challenge label ("Uskalia: 4,1,3,3").
// Throws FileError when the name file cannot be read.
std::string DrawChart(RunContext& context, const ChartInputs& inputs, Canvas& canvas,
                      RunHooks& hooks);

}  // namespace numchart
