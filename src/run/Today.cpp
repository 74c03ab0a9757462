/*
 * Builds the day a chart is made as of. TodayFrom stamps a date in the front end's format
 * converted to windows-1250, and falls back to YYYY-MM-DD when that conversion fails. TodayOfChart
 * moves a day into the year given for the chart, keeping the month and clamping the day to the
 * month's last.
 */
#include "run/Today.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

#include "records/Windows1250.h"

namespace numchart {
namespace {

using std::chrono::year_month_day;

std::string IsoDate(year_month_day date) {
  std::ostringstream text;
  // Zero-padded to four, two and two digits, e.g. 2024-03-05.
  text << std::setfill('0') << std::setw(4) << static_cast<int>(date.year()) << '-' << std::setw(2)
       << static_cast<unsigned>(date.month()) << '-' << std::setw(2)
       << static_cast<unsigned>(date.day());
  return text.str();
}

// The year of the chart as a number; nothing for none (this year) and for digits past any
// calendar's year, which the field checks refuse before anything is drawn.
std::optional<int> YearOf(const std::string& digits) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  int year = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
  // Digits too long for an int make from_chars fail, and anything above std::chrono::year::max(),
  // which is 32767, is turned away too; "40000" gives nothing.
  if (error != std::errc() || year > static_cast<int>(std::chrono::year::max())) {
    return std::nullopt;
  }
  return year;
}

}  // namespace

Today TodayFrom(year_month_day date, DateFormat format) {
  ConversionResult converted = Utf8ToWindows1250(format(date));
  if (!converted.ok) converted = Utf8ToWindows1250(IsoDate(date));
  return {date, static_cast<int>(date.year()), std::move(converted.text), IsoDate(date),
          std::move(format)};
}

Today TodayOfChart(const Today& today, const std::string& yearOfChart) {
  const std::optional<int> year = YearOf(yearOfChart);
  if (!year) return today;
  const std::chrono::year chartYear{*year};
  const std::chrono::month month = today.date.month();
  // Example: 29 February 2024 with year "2023" finds February 2023 ends on the 28th, so the day
  // becomes 28 February 2023.
  const std::chrono::day lastDay = (chartYear / month / std::chrono::last).day();
  return TodayFrom({chartYear, month, std::min(today.date.day(), lastDay)}, today.format);
}

}  // namespace numchart
