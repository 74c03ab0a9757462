#pragma once

#include <QDate>
#include <QLocale>
#include <chrono>

#include "run/Today.h"

namespace numchart {

// The day Qt's calendar names.
std::chrono::year_month_day DayOf(const QDate& date);

// Writes a day in the locale's short date format, the user's unless another is given.
DateFormat ShortDateFormat(const QLocale& locale = QLocale::system());

// The day stamped in the locale's short date format.
Today TodayInLocale(const QDate& date, const QLocale& locale = QLocale::system());

}  // namespace numchart
