#pragma once

#include <array>
#include <string_view>

#include "comparison/Comparison.h"
#include "document/ChartDocument.h"
#include "texts/TextLibrary.h"

namespace numchart {

// Two persons' charts side by side: each one's document as --json writes it (with that
// person's texts), and what comparing the two gives. Both made for the same year of the
// chart and as of the same day.
struct ComparedCharts {
  std::array<ChartDocument, 2> persons;
  Comparison comparison;
};

// Every front end shows the second person's messages after this, so that the reader knows
// whose they are; the JSON documents keep them as the run gave them.
inline constexpr std::string_view kPartnerMessageOpening = "Partner: ";

// The comparison of two finished charts, with the texts on their pairs of numbers that the
// library holds.
ComparedCharts CompareCharts(ChartDocument first, ChartDocument second, const TextLibrary& library);

}  // namespace numchart
