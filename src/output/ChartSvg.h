#pragma once

#include <QByteArray>

#include "painting/VectorChart.h"

namespace numchart {

// The chart as a 640 x 480 SVG drawing at 96 dpi, as vectors, titled with its title line.
QByteArray ChartSvg(ChartCalls calls);

}  // namespace numchart
