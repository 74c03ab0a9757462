#pragma once

#include <span>
#include <string>
#include <vector>

#include "numerology/Forecast.h"
#include "records/Wording.h"

namespace numchart {

// The forecast as the printed page shows it under the challenges: the title "Prognoza", a
// line of column names, then one line a year, the columns aligned in a fixed-pitch font.
// A year before the first period of life has "-" for the period and its pinnacle. No lines
// for no forecast. The report names the title and the columns as a document does.
std::vector<std::string> ForecastTableLines(std::span<const ForecastYear> forecast,
                                            Wording wording = Wording::kChart);

}  // namespace numchart
