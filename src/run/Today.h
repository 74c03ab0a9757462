#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace numchart {

// A day written as the front end writes dates (UTF-8): the user's short date format in the
// window and on the command line, the Slovak one on the web.
using DateFormat = std::function<std::string(std::chrono::year_month_day)>;

// The day a chart is made as of.
struct Today {
  std::chrono::year_month_day date;
  std::int32_t year = 0;
  std::string stamp;  // the date in the front end's format, windows-1250
  std::string iso;    // YYYY-MM-DD
  DateFormat format;  // whose stamp this is, for the day of the chart
};

// The day with its stamp in the front end's format; a format that writes a character
// windows-1250 cannot hold gives way to YYYY-MM-DD.
Today TodayFrom(std::chrono::year_month_day date, DateFormat format);

// The day with its year replaced by the year of the chart, when one is given (digits, as the
// field checks take it), stamped in the same format; 29 February of a year without one becomes
// 28 February.
Today TodayOfChart(const Today& today, const std::string& yearOfChart);

}  // namespace numchart
