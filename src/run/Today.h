#pragma once

#include <QDate>
#include <QLocale>
#include <cstdint>
#include <string>

namespace numchart {

// The day a chart is made as of.
struct Today {
  QDate date;
  std::int32_t year = 0;
  std::string stamp;  // the date in the locale's short date format, windows-1250
  std::string iso;    // YYYY-MM-DD
  QLocale locale;     // whose short date format the stamp is written in
};

// The day with its stamp in the locale's short date format: the user's for the window and
// the command line, a front end's own choice otherwise.
Today TodayFrom(const QDate& date, const QLocale& locale = QLocale::system());

// The day with its year replaced by the year of the chart, when one is given (digits, as the
// field checks take it); 29 February of a year without one becomes 28 February.
Today TodayOfChart(const QDate& day, const std::string& yearOfChart,
                   const QLocale& locale = QLocale::system());

}  // namespace numchart
