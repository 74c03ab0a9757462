/*
 * Day and month are written unpadded: 3 February 2027 gives "3. 2. 2027", and SlovakToday stamps
 * the day with this format.
 */
#include "browser/SlovakDate.h"

namespace numchart {

std::string SlovakShortDate(std::chrono::year_month_day day) {
  return std::to_string(static_cast<unsigned>(day.day())) + ". " +
         std::to_string(static_cast<unsigned>(day.month())) + ". " +
         std::to_string(static_cast<int>(day.year()));
}

Today SlovakToday(std::chrono::year_month_day day) { return TodayFrom(day, SlovakShortDate); }

}  // namespace numchart
