#pragma once

#include <QDate>
#include <cstdint>
#include <string>

namespace numchart {

struct Today {
  std::int32_t year = 0;
  std::string stamp;  // the date in the user's short date format, windows-1250
};

Today TodayFrom(const QDate& date);

}  // namespace numchart
