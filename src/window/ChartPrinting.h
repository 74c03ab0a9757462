#pragma once

#include <QString>
#include <optional>

#include "painting/VectorChart.h"

namespace numchart {

// Prints the chart at once on the default printer, one portrait page drawn as vectors from
// the run's drawing calls. The reason in Slovak when nothing could be printed or CUPS
// refused the job.
std::optional<QString> PrintChart(ChartCalls calls);

}  // namespace numchart
