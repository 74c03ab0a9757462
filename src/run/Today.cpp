#include "run/Today.h"

#include <QLocale>
#include <algorithm>

#include "records/Windows1250.h"

namespace numchart {

Today TodayFrom(const QDate& date, const QLocale& locale) {
  const QString stamp = locale.toString(date, QLocale::ShortFormat);
  ConversionResult converted = Utf8ToWindows1250(stamp.toStdString());
  // A format with a character the chart's code page lacks falls back to ISO digits.
  if (!converted.ok) converted = Utf8ToWindows1250(date.toString(Qt::ISODate).toStdString());
  return {date, date.year(), converted.text, date.toString(Qt::ISODate).toStdString(), locale};
}

Today TodayOfChart(const QDate& day, const std::string& yearOfChart, const QLocale& locale) {
  if (yearOfChart.empty() || yearOfChart.find_first_not_of("0123456789") != std::string::npos) {
    return TodayFrom(day, locale);
  }
  const int year = std::stoi(yearOfChart);
  const int lastDay = QDate(year, day.month(), 1).daysInMonth();
  return TodayFrom(QDate(year, day.month(), std::min(day.day(), lastDay)), locale);
}

}  // namespace numchart
