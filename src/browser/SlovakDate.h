#pragma once

#include <chrono>
#include <string>

#include "run/Today.h"

namespace numchart {

// The day in the Slovak short date format, as the server writes its pages: "17. 12. 2027".
std::string SlovakShortDate(std::chrono::year_month_day day);

// The day the device's clock shows, stamped in the Slovak short date format.
Today SlovakToday(std::chrono::year_month_day day);

}  // namespace numchart
