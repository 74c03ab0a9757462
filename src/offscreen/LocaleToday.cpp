/*
 * Connects Qt dates with std::chrono days. A QDate becomes a year_month_day, and a format turns a
 * day back into a QDate written in the locale's short form. TodayInLocale passes both to
 * TodayFrom.
 */
#include "offscreen/LocaleToday.h"

namespace numchart {

std::chrono::year_month_day DayOf(const QDate& date) {
  return {std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
          std::chrono::day(static_cast<unsigned>(date.day()))};
}

DateFormat ShortDateFormat(const QLocale& locale) {
  // The lambda captures the locale by value, so the format still works after the caller's locale
  // is gone.
  return [locale](std::chrono::year_month_day day) {
    const QDate date(static_cast<int>(day.year()),
                     static_cast<int>(static_cast<unsigned>(day.month())),
                     static_cast<int>(static_cast<unsigned>(day.day())));
    return locale.toString(date, QLocale::ShortFormat).toStdString();
  };
}

Today TodayInLocale(const QDate& date, const QLocale& locale) {
  return TodayFrom(DayOf(date), ShortDateFormat(locale));
}

}  // namespace numchart
