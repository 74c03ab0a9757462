/*
 * Reads the title row from the chart's values, or gives an empty string when there is none.
 */
#include "document/ChartDocument.h"

namespace numchart {

std::string TitleLine(const ChartDocument& document) {
  const std::string* title = document.values.Row("title");
  return title ? *title : std::string();
}

}  // namespace numchart
