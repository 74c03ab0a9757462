/*
 * Turns the --today option into the chart date: the system clock for an empty text, otherwise a
 * strict ISO date.
 */
#include "cli/TodayOption.h"

#include <QDate>
#include <QString>

#include "cli/CliErrors.h"
#include "offscreen/LocaleToday.h"

namespace numchart {

Today TodayOption(const std::string& text) {
  if (text.empty()) return TodayInLocale(QDate::currentDate());
  const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
  if (!date.isValid()) throw UsageError("Volba --today berie datum v tvare YYYY-MM-DD!");
  return TodayInLocale(date);
}

}  // namespace numchart
