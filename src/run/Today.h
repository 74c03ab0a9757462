#pragma once

#include <QDate>
#include <cstdint>
#include <string>

namespace numchart {

// The day a chart is made as of.
struct Today {
  QDate date;
  std::int32_t year = 0;
  std::string stamp;  // the date in the user's short date format, windows-1250
  std::string iso;    // YYYY-MM-DD
};

Today TodayFrom(const QDate& date);

// The day with its year replaced by the year of the chart, when one is given (digits, as the
// field checks take it); 29 February of a year without one becomes 28 February.
Today TodayOfChart(const QDate& day, const std::string& yearOfChart);

}  // namespace numchart
