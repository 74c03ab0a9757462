#include "run/Today.h"

#include <QLocale>

#include "records/Windows1250.h"

namespace numchart {

Today TodayFrom(const QDate& date) {
  const QString stamp = QLocale::system().toString(date, QLocale::ShortFormat);
  ConversionResult converted = Utf8ToWindows1250(stamp.toStdString());
  // A format with a character the chart's code page lacks falls back to ISO digits.
  if (!converted.ok) converted = Utf8ToWindows1250(date.toString(Qt::ISODate).toStdString());
  return {date.year(), converted.text};
}

}  // namespace numchart
