#pragma once

#include <string>

namespace numchart {

// The texts of the window's input fields, as windows-1250 bytes.
struct RunFields {
  std::string day;
  std::string month;
  std::string year;
  std::string fullName;
  std::string birthSurname;
  std::string hour;
  std::string place;
  std::string forecastYear;  // the year of the chart; empty: this year
};

}  // namespace numchart
