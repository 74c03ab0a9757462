/*
 * Turns a forecast cell into text: a number as a decimal, a text unchanged, and nothing as the
 * caller's `none`.
 */
#include "numerology/ForecastColumns.h"

namespace numchart {

std::string CellText(const ForecastCell& cell, std::string_view none) {
  if (const auto* number = std::get_if<std::int32_t>(&cell)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  return std::string(none);
}

}  // namespace numchart
