#pragma once

#include <string>

#include "chart/ChartCalls.h"

namespace numchart {

// The chart as a 640 x 480 SVG drawing at 96 dpi, as vectors, titled with its title line:
// the one SVG of a chart, whoever asks for it.
std::string ChartSvg(ChartCalls calls);

}  // namespace numchart
