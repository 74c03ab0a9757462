#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pages/PartnerFields.h"
#include "run/FieldTexts.h"

namespace numchart {

inline constexpr std::string_view kHtmlFormat = "html";
// Not a chart: the form filled in with the texts, what "Nový výpočet" asks for.
inline constexpr std::string_view kFormFormat = "form";

// What a chart request asks for: the texts of the fields of the field table, the answer's format
// and the day the chart is made on; with a second person, the comparison of the two.
struct ChartRequest {
  FieldTexts texts;
  // The second person's fields as typed (its year of the chart empty); nothing when all of
  // them are empty.
  std::optional<FieldTexts> partner;
  std::string format{kHtmlFormat};
  std::string today;  // YYYY-MM-DD; empty: the server's date
};

struct ChartRequestReading {
  std::optional<ChartRequest> request;
  std::string problem;  // why there is no request: a malformed one
};

// Reads the keys of the field table, the second person's, format and today from a form. A date
// key left out is a field never focused; one given empty is "0", as on the command line. Other
// keys are ignored. A date that is not YYYY-MM-DD is a problem.
ChartRequestReading ReadChartRequest(std::string_view encoded);

// The second person's texts as the run takes them: the year of the chart is the first person's.
FieldTexts PartnerTexts(const ChartRequest& request);

}  // namespace numchart
